#pragma once

// Case folding of ASCII letters only, as file names, extensions, alias and driver names and field names of
// these formats are compared: bytes of a code page above 0x7F are left as they are.

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace engine {

inline std::string AsciiLower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

inline std::string AsciiUpper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
    });
}

}  // namespace engine
