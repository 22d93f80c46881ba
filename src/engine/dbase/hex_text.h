#pragma once

// Bytes named in messages as their readers know them from dumps: 0x0D, 0xF5.

#include <string>

namespace engine::dbase {

inline std::string HexByte(unsigned value) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    return std::string("0x") + kDigits[(value >> 4) & 0xF] + kDigits[value & 0xF];
}

}  // namespace engine::dbase
