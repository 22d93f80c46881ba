/*
 * Decodes one stored Paradox field value into the engine's fixed-size value area.
 * DecodeRecordValue clears the area, rejects short or blank input, then dispatches on the field
 * type to a helper that undoes the stored byte order and sign encoding. Integers and doubles come
 * out little-endian through StoreLittleEndian. Text comes out as NUL-terminated UTF-8, and BCD as
 * a precision byte, a sign-and-decimals byte and packed digits.
 */
#include "engine/paradox/record_value.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <string>

#include "engine/code_page.h"

namespace engine::paradox {

namespace {

// Writes value's bytes least significant first at the start of out, reversing them on big-endian
// hosts so the area has one layout on every platform.
template <class T>
void StoreLittleEndian(T value, ValueArea& out) {
    static_assert(sizeof(T) <= kValueAreaSize);
    auto bits = std::bit_cast<std::array<std::uint8_t, sizeof(T)>>(value);
    if constexpr (std::endian::native == std::endian::big) std::reverse(bits.begin(), bits.end());
    std::copy(bits.begin(), bits.end(), out.begin());
}

std::uint64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t v = 0;
    for (std::uint8_t b : bytes) v = (v << 8) | b;
    return v;
}

// Integers are big-endian with the sign bit inverted, so that they sort as unsigned bytes.
std::int64_t DecodeInteger(std::span<const std::uint8_t> bytes) {
    const unsigned bits = static_cast<unsigned>(bytes.size() * 8);
    // Flipping the top bit of the width undoes the stored inversion: the 2-byte value 80 05 gives
    // 0x0005, that is 5, and 7F FB gives 0xFFFB.
    const std::uint64_t raw = BigEndian(bytes) ^ (std::uint64_t{1} << (bits - 1));
    const std::uint64_t signBit = std::uint64_t{1} << (bits - 1);
    // A set sign bit is extended through all higher bits, so 0xFFFB becomes -5.
    return (raw & signBit) ? static_cast<std::int64_t>(raw | ~(signBit | (signBit - 1)))
                           : static_cast<std::int64_t>(raw);
}

// Doubles are big-endian; positive ones have the sign bit set, negative ones are stored with every bit inverted.
double DecodeDouble(std::span<const std::uint8_t> bytes) {
    std::uint64_t raw = BigEndian(bytes);
    // Example: 1.0 (3FF0...) is stored as BFF0..., whose set top bit is cleared; -1.0 (BFF0...) is
    // stored inverted as 400F FF..., whose clear top bit selects full inversion.
    if (raw & (std::uint64_t{1} << 63))
        raw &= ~(std::uint64_t{1} << 63);
    else
        raw = ~raw;
    return std::bit_cast<double>(raw);
}

// Writes the precision, then the sign in the top bit of out[1] with the field's decimal count
// below it, then two digits per byte from out[2]; reads stored bytes up to index 16.
bool DecodeBcd(std::span<const std::uint8_t> stored, std::uint8_t decimals, ValueArea& out) {
    const bool positive = (stored[0] & 0x80) != 0;
    out[0] = kBcdPrecision;
    out[1] = static_cast<std::uint8_t>((positive ? 0 : 0x80) | decimals);
    // Nibbles 2..33 of the stored value are the 32 digits; negative values keep each digit complemented.
    for (unsigned digit = 0; digit < kBcdPrecision; ++digit) {
        const unsigned nibbleIndex = digit + 2;
        const std::uint8_t byte = stored[nibbleIndex / 2];
        std::uint8_t nibble = (nibbleIndex % 2 == 0) ? static_cast<std::uint8_t>(byte >> 4) : (byte & 0x0F);
        if (!positive) nibble ^= 0x0F;
        // A nibble above 9 fails the whole value, and the digits written so far stay in out.
        if (nibble > 9) return false;
        auto& target = out[2 + digit / 2];
        // Even digits overwrite the high nibble and odd ones add the low nibble, so digits 1 and 2
        // pack into 0x12.
        target = static_cast<std::uint8_t>(digit % 2 == 0 ? (nibble << 4) : (target | nibble));
    }
    return true;
}

}  // namespace

bool DecodeRecordValue(FieldSpec field, std::span<const std::uint8_t> stored, const TextCodec& text, ValueArea& out) {
    // Zeroing first pads every shorter value and supplies the text's terminator.
    out.fill(0);
    if (!IsValidField(field) || stored.size() < StoredSize(field)) return false;
    // Bytes past the field's stored size are ignored.
    stored = stored.first(StoredSize(field));
    // An all-zero value is a blank, not a zero.
    if (std::all_of(stored.begin(), stored.end(), [](std::uint8_t b) { return b == 0; })) return false;

    switch (field.type) {
        case kAlpha: {
            const auto end = std::find(stored.begin(), stored.end(), std::uint8_t{0});
            // Text ends at its first NUL; truncating to one byte less than the area leaves a zero
            // byte as terminator.
            const std::string utf8 = TruncateUtf8(text.ToUtf8(std::span(stored.begin(), end)), kValueAreaSize - 1);
            std::memcpy(out.data(), utf8.data(), utf8.size());
            return true;
        }
        case kShort:
            StoreLittleEndian(static_cast<std::int16_t>(DecodeInteger(stored)), out);
            return true;
        case kLong:
        case kAutoIncrement:
        case kDate:
        case kTime:
            StoreLittleEndian(static_cast<std::int32_t>(DecodeInteger(stored)), out);
            return true;
        case kNumber:
        case kMoney:
        case kTimestamp:
            StoreLittleEndian(DecodeDouble(stored), out);
            return true;
        case kLogical:
            // Only 0x81 reads as true; any other nonzero first byte gives false, yet still counts
            // as a value.
            out[0] = stored[0] == 0x81 ? 1 : 0;
            return true;
        case kBcd:
            return DecodeBcd(stored, field.size, out);
        default:
            return false;  // Bytes and blobs have no value form
    }
}

}  // namespace engine::paradox
