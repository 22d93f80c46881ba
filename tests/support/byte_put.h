#pragma once

// Little-endian and big-endian numbers and padded text put into a fixture's bytes.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

inline void PutU16(std::vector<std::uint8_t>& out, std::size_t at, unsigned value) {
    out[at] = static_cast<std::uint8_t>(value);
    out[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

inline void PutU32(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

inline void PutU32BE(std::vector<std::uint8_t>& out, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * (3 - i)));
}

// At most room bytes of text; the rest is left as it is.
inline void PutText(std::vector<std::uint8_t>& out, std::size_t at, const std::string& text, std::size_t room) {
    std::copy_n(text.begin(), std::min(text.size(), room), out.begin() + static_cast<std::ptrdiff_t>(at));
}

}  // namespace testsupport
