#pragma once

// dBASE language drivers: the id byte of the table header (and of the .MDX), and the driver names
// that level-7 tables store in their header.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/engine_records.h"

namespace engine::dbase {

// The driver an id stands for; nothing for 0 (the engine's configured default) and for ids no driver has.
// Ids that only FoxPro uses have no dBASE driver name; they are named after their code page ("cp1252").
std::optional<LanguageDriverInfo> LanguageDriverFromId(std::uint8_t id);

// The code page of a driver name ("DB437US0" → 437, "DBWINWE0" → 1252); 0 when the name tells none.
int CodePageOfDriverName(const std::string& name);

}  // namespace engine::dbase
