#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "engine/read_error.h"
#include "engine/session.h"
#include "engine/table_description.h"
#include "engine/table_files.h"

namespace engine::paradox {

// Cheap probe on the first bytes of a file: is this a Paradox table (.DB)?
bool LooksLikeParadoxTable(std::span<const std::uint8_t> head);

// Reads a Paradox table's description from its header and companion files. The error concerns the table's
// own file (a defect of a companion file is a warning of the description); asks the session's prompt for
// the password of a protected table that none of its passwords opens. Its text is read in chosenEncoding
// (empty: the table's own code page).
Parsed<TableDescription> ReadParadoxTable(TableFiles& files, const Session& session, const std::string& chosenEncoding);

}  // namespace engine::paradox
