#include "settings/settings_integer.h"

#include <string>

#include "settings/profile_text.h"

namespace settings {

namespace {

int DigitValue(char c, int base) {
    int value = -1;
    if (c >= '0' && c <= '9') value = c - '0';
    if (c >= 'a' && c <= 'f') value = c - 'a' + 10;
    if (c >= 'A' && c <= 'F') value = c - 'A' + 10;
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int32_t> ParseSettingsInteger(std::string_view text) {
    std::string number(text);
    if (number.size() >= 2 && number[0] == '0' && (number[1] == 'x' || number[1] == 'X')) number.replace(0, 2, "$");

    std::size_t pos = 0;
    while (pos < number.size() && IsBlank(number[pos])) ++pos;
    bool negative = false;
    if (pos < number.size() && (number[pos] == '+' || number[pos] == '-')) negative = number[pos++] == '-';
    int base = 10;
    if (pos < number.size() && number[pos] == '$') {
        base = 16;
        ++pos;
    }
    if (pos == number.size()) return std::nullopt;

    // The magnitude may reach 2^31 only for a negative number.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; pos < number.size(); ++pos) {
        const int digit = DigitValue(number[pos], base);
        if (digit < 0) return std::nullopt;
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

}  // namespace settings
