#include "engine/dbase/field_values.h"

#include <bit>
#include <charconv>
#include <cstring>
#include <string>

#include "engine/calendar.h"
#include "engine/code_page.h"

namespace engine::dbase {

namespace {

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;

template <class T>
ValueArea AreaOf(T value) {
    ValueArea area{};
    auto bits = std::bit_cast<std::conditional_t<sizeof(T) == 8, std::uint64_t, std::uint32_t>>(value);
    for (std::size_t i = 0; i < sizeof(T); ++i) area[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return area;
}

std::uint64_t BigEndian(std::span<const std::uint8_t> bytes) {
    std::uint64_t value = 0;
    for (std::uint8_t b : bytes) value = (value << 8) | b;
    return value;
}

std::string Trim(std::span<const std::uint8_t> bytes) {
    std::string text(bytes.begin(), bytes.end());
    const auto last = text.find_last_not_of(std::string(" \0", 2));
    text.erase(last == std::string::npos ? 0 : last + 1);
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::optional<ValueArea> Text(std::span<const std::uint8_t> bytes, const TextCodec& codec) {
    const std::string raw = Trim(bytes);
    const std::string text = TruncateUtf8(codec.ToUtf8(raw), kValueAreaSize - 1);
    ValueArea area{};
    std::memcpy(area.data(), text.data(), text.size());
    return area;
}

std::optional<ValueArea> Number(std::span<const std::uint8_t> bytes) {
    const std::string text = Trim(bytes);
    double value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return AreaOf(value);
}

std::optional<ValueArea> Date(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return std::nullopt;
    int parts[3] = {};
    const std::size_t lengths[3] = {4, 2, 2};
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        for (std::size_t k = 0; k < lengths[i]; ++k, ++pos) {
            if (bytes[pos] < '0' || bytes[pos] > '9') return std::nullopt;
            parts[i] = parts[i] * 10 + (bytes[pos] - '0');
        }
    }
    const auto day = DayNumber(parts[0], parts[1], parts[2]);
    if (!day) return std::nullopt;
    return AreaOf(*day);
}

std::optional<ValueArea> Logical(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) return std::nullopt;
    ValueArea area{};
    switch (bytes[0]) {
        case 'T':
        case 't':
        case 'Y':
        case 'y':
            area[0] = 1;
            return area;
        case 'F':
        case 'f':
        case 'N':
        case 'n':
            return area;
        default:
            return std::nullopt;
    }
}

// Level-7 integers are big-endian with the sign bit inverted, so that they sort as bytes.
std::optional<ValueArea> Long(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 4) return std::nullopt;
    const auto raw = static_cast<std::uint32_t>(BigEndian(bytes.first(4)) ^ 0x80000000u);
    return AreaOf(std::bit_cast<std::int32_t>(raw));
}

// Level-7 doubles are big-endian; positive values have the sign bit set, negative ones all bits inverted.
std::optional<ValueArea> Double(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return std::nullopt;
    std::uint64_t raw = BigEndian(bytes.first(8));
    raw = (raw & kSignBit) ? raw ^ kSignBit : ~raw;
    return AreaOf(std::bit_cast<double>(raw));
}

// Timestamps are milliseconds on the engine's own day scale, a big-endian double; writers differ in
// whether they set the sign bit as level-7 doubles do, and a timestamp is never negative.
std::optional<ValueArea> Timestamp(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return std::nullopt;
    const std::uint64_t raw = BigEndian(bytes.first(8)) & ~kSignBit;
    return AreaOf(std::bit_cast<double>(raw));
}

}  // namespace

std::optional<ValueArea> DecodeFieldValue(char type, std::span<const std::uint8_t> bytes, const TextCodec& text) {
    switch (type) {
        case 'C':
            return Text(bytes, text);
        case 'N':
        case 'F':
            return Number(bytes);
        case 'D':
            return Date(bytes);
        case 'L':
            return Logical(bytes);
        case 'I':
        case '+':
            return Long(bytes);
        case 'O':
            return Double(bytes);
        case '@':
            return Timestamp(bytes);
        case 'M':
        case 'B':
        case 'G':
            return ValueArea{};
        default:
            return std::nullopt;
    }
}

}  // namespace engine::dbase
