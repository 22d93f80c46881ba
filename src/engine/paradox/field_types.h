#pragma once

// Paradox field type bytes and what the engine reports for each.

#include <cstdint>
#include <optional>

#include "engine/engine_records.h"

namespace engine::paradox {

enum FieldTypeByte : std::uint8_t {
    kAlpha = 0x01,
    kDate = 0x02,
    kShort = 0x03,
    kLong = 0x04,
    kMoney = 0x05,
    kNumber = 0x06,
    kLogical = 0x09,
    kMemo = 0x0C,
    kBinaryBlob = 0x0D,
    kFormattedMemo = 0x0E,
    kOle = 0x0F,
    kGraphic = 0x10,
    kTime = 0x14,
    kTimestamp = 0x15,
    kAutoIncrement = 0x16,
    kBcd = 0x17,
    kBytes = 0x18,
};

// One entry of a header's field array: the type byte and the size byte.
struct FieldSpec {
    std::uint8_t type = 0;
    std::uint8_t size = 0;
};

// Blob fields store a leader of their first bytes, then 10 bytes that locate the rest in the .MB file.
inline constexpr std::uint8_t kBlobLocatorSize = 10;
// BCD fields always take 17 bytes; their size byte holds the number of decimals.
inline constexpr std::uint8_t kBcdStoredSize = 17;
inline constexpr std::uint8_t kBcdPrecision = 32;

// True when the type byte is known and the size byte fits it.
bool IsValidField(FieldSpec field);
// Bytes the field takes in a record (valid fields only).
std::uint16_t StoredSize(FieldSpec field);
// The engine's descriptor of a valid field (without its field number); nothing for an unknown type or size.
std::optional<FieldDescriptor> EngineDescriptor(FieldSpec field);

}  // namespace engine::paradox
