#pragma once

// Level-7 values in record form (as field properties store them) turned into the engine's native value areas.

#include <cstdint>
#include <optional>
#include <span>

#include "engine/engine_records.h"
#include "engine/text_codec.h"

namespace engine::dbase {

// The value area of a value of a field with this type letter; nothing when the bytes are no valid value.
// Memo, binary and OLE values carry nothing and give an empty area.
std::optional<ValueArea> DecodeFieldValue(char type, std::span<const std::uint8_t> bytes, const TextCodec& text);

}  // namespace engine::dbase
