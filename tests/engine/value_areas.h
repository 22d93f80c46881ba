#pragma once

// Value areas in the engine's native forms, written byte by byte (little-endian) for the tests.

#include <bit>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <type_traits>

#include "engine/engine_records.h"

namespace valuetest {

template <class T>
engine::ValueArea Area(T value) {
    using Bits =
        std::conditional_t<sizeof(T) == 1, std::uint8_t,
                           std::conditional_t<sizeof(T) == 2, std::uint16_t,
                                              std::conditional_t<sizeof(T) == 4, std::uint32_t, std::uint64_t>>>;
    const auto bits = std::bit_cast<Bits>(value);
    engine::ValueArea area{};
    for (std::size_t i = 0; i < sizeof(T); ++i) area[i] = static_cast<std::uint8_t>(bits >> (8 * i));
    return area;
}

inline engine::ValueArea TextArea(const std::string& text) {
    engine::ValueArea area{};
    for (std::size_t i = 0; i < text.size() && i < area.size(); ++i) area[i] = static_cast<std::uint8_t>(text[i]);
    return area;
}

// precision digits, bit 7 of signAndPlaces for negative, the packed digits two per byte.
inline engine::ValueArea Bcd(std::uint8_t precision, std::uint8_t signAndPlaces,
                             std::initializer_list<std::uint8_t> digits) {
    engine::ValueArea area{};
    area[0] = precision;
    area[1] = signAndPlaces;
    std::size_t i = 2;
    for (std::uint8_t pair : digits) area[i++] = pair;
    return area;
}

}  // namespace valuetest
