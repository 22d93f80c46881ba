#pragma once

// Names and expressions in index files are padded with blanks, and FoxPro pads tag names with zeros too.

#include <string>
#include <string_view>

namespace engine::dbase {

inline std::string TrimmedIndexText(const std::string& text) {
    static constexpr char kPadding[] = {' ', '\0'};
    const std::string_view padding(kPadding, sizeof kPadding);
    const auto first = text.find_first_not_of(padding);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(padding) - first + 1);
}

}  // namespace engine::dbase
