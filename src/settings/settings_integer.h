#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace settings {

// A number as the settings file stores it: leading blanks, an optional sign, then decimal digits or
// "$" (or a leading "0x") with hexadecimal digits. Nothing when the text is no such number or leaves the
// signed 32-bit range.
std::optional<std::int32_t> ParseSettingsInteger(std::string_view text);

}  // namespace settings
