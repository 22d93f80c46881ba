#pragma once

#include <cstdint>
#include <span>

#include "engine/engine_records.h"
#include "engine/paradox/field_types.h"
#include "engine/text_codec.h"

namespace engine::paradox {

// Turns one value in the record encoding of a field (as records and .VAL files store it) into the
// engine's native form. stored holds StoredSize(field) bytes. Returns false for a blank value,
// for blob fields, and for a BCD value whose digits are not decimal.
bool DecodeRecordValue(FieldSpec field, std::span<const std::uint8_t> stored, const TextCodec& text, ValueArea& out);

}  // namespace engine::paradox
