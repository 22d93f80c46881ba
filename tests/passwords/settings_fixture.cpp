#include "settings_fixture.h"

#include <fstream>
#include <iterator>
#include <vector>

SettingsFixture::SettingsFixture(const std::optional<std::string>& text)
    : settings(directory.Path() + "/QUARVL13.INI") {
    if (text) directory.Write("QUARVL13.INI", std::vector<std::uint8_t>(text->begin(), text->end()));
}

std::optional<std::string> SettingsFixture::Text() const {
    std::ifstream file(settings.Path(), std::ios::binary);
    if (!file) return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
