#include "settings/settings_writes.h"

#include <string_view>

namespace {

// A line break inside a value would start a new line of the file, that is, a key or section of its own;
// the value ends there instead.
std::string_view SingleLine(std::string_view text) {
    return text.substr(0, text.find_first_of("\r\n"));
}

}  // namespace

void SettingsWrites::WriteText(const std::string& section, const std::string& key, const std::string& text) {
    writes_.push_back({section, key, std::string(SingleLine(text))});
}

void SettingsWrites::WriteNumber(const std::string& section, const std::string& key, std::int32_t value) {
    WriteText(section, key, std::to_string(value));
}

void SettingsWrites::WriteFlag(const std::string& section, const std::string& key, bool value) {
    WriteText(section, key, value ? "1" : "0");
}
