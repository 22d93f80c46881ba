#pragma once

// Case folding of ASCII letters only, as file names, extensions, alias and driver names and field names of
// these formats are compared: bytes of a code page above 0x7F are left as they are. Unlike std::tolower, the
// result does not depend on the process's locale, which the desktop program's toolkit sets at start-up.

#include <algorithm>
#include <string>
#include <string_view>

namespace engine {

constexpr char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char AsciiUpper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

inline std::string AsciiLower(std::string text) {
    for (char& c : text) c = AsciiLower(c);
    return text;
}

inline std::string AsciiUpper(std::string text) {
    for (char& c : text) c = AsciiUpper(c);
    return text;
}

inline bool EqualNoCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

}  // namespace engine
