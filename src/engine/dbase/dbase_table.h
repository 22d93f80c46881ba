#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/read_error.h"
#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::dbase {

// Cheap probe on the first bytes of a file: is this a dBASE or FoxPro table (.DBF)?
bool LooksLikeDbaseTable(std::span<const std::uint8_t> head);

// Reads a dBASE/FoxPro table's description from its header and companion files (.MDX, memo file). The error
// concerns the table's own file; a defect of a companion file is a warning of the description. Its text is
// read in chosenEncoding (empty: the table's own code page).
Parsed<TableDescription> ReadDbaseTable(TableFiles& files, const std::string& chosenEncoding);

}  // namespace engine::dbase
