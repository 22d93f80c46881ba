#pragma once

// What Table::Open does once the table's files are at hand: recognise the format by content, read the
// description, and verify the data when asked.

#include "engine/session.h"
#include "engine/table.h"
#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine {

// Throws EDatabaseError "FILE: defect" when the table's own file cannot be read as a table, or when a
// protected table's password is unknown; defects of its companion files are warnings of the description.
TableDescription ReadTable(TableFiles& files, const Session& session, const OpenOptions& options);

}  // namespace engine
