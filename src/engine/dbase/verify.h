#pragma once

// Verifying a dBASE or FoxPro table (OpenOptions::verify): reads its records, which describing never does.

#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::dbase {

// Compares the records in the file with the header's count and reads the memo references of every record,
// adding a warning for more whole records than the header counts and memo references past the end of the memo
// file. (A file shorter than its header says is a warning without verifying.)
void VerifyDbaseData(TableFiles& files, TableDescription& description);

}  // namespace engine::dbase
