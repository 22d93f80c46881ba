#pragma once

// Bytes named in messages as their readers know them from dumps: 0x0D, 0xF5.

#include <string>

namespace engine::dbase {

inline std::string HexByte(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(value >> 4) & 0xF] + kDigits[value & 0xF];
}

// A field's type letter as written, or the byte's value when it is no printable character (a damaged
// descriptor), so that no raw byte reaches a text.
inline std::string TypeLetterText(char type) {
    const auto byte = static_cast<unsigned char>(type);
    return byte >= 0x20 && byte < 0x7F ? std::string(1, type) : HexByte(byte);
}

}  // namespace engine::dbase
