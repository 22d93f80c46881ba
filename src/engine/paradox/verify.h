#pragma once

// Verifying a Paradox table (OpenOptions::verify): reads its data, which describing never does.

#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::paradox {

// Walks the chain of data blocks and the blob locators of the records, and adds a warning for each
// disagreement with the header: a file shorter than its blocks, a chain that leaves the file or loops,
// a record count other than the header's, blob values past the end of the .MB file.
// The walk visits each block at most once.
void VerifyParadoxData(TableFiles& files, TableDescription& description);

}  // namespace engine::paradox
