#pragma once

#include <cstdint>
#include <span>

#include "engine/session.h"
#include "engine/table.h"
#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::dbase {

// Cheap probe on the first bytes of a file: is this a dBASE or FoxPro table (.DBF)?
bool LooksLikeDbaseTable(std::span<const std::uint8_t> head);

// Reads a dBASE/FoxPro table's description from its header and companion files (.MDX, memo file).
// Throws EDatabaseError naming the file and the defect.
TableDescription ReadDbaseTable(const TableFiles& files, const Session& session, const OpenOptions& options);

}  // namespace engine::dbase
