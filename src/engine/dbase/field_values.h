#pragma once

// Level-7 values in record form (as field properties store them) turned into the engine's native value areas.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/engine_records.h"

namespace engine::dbase {

// The value area of a value of a field with this type letter; nothing when the bytes are no valid value.
// Memo, binary and OLE values carry nothing and give an empty area.
std::optional<ValueArea> DecodeFieldValue(char type, std::span<const std::uint8_t> bytes, int codePage);

// Day number of a date, 1 = 1 January of year 1 (proleptic Gregorian); nothing for an impossible date.
std::optional<std::int32_t> DayNumber(int year, int month, int day);

}  // namespace engine::dbase
