#pragma once

// Writes gathered so that they reach the settings file together (SettingsFile::WriteAll): one replacement of
// the file, leaving the bytes that writing them one by one, in the same order, would have left.

#include <cstdint>
#include <string>
#include <vector>

#include "settings/settings_keys.h"

class SettingsWrites {
  public:
    // A value in the form the file stores it.
    struct Write {
        std::string section;
        std::string key;
        std::string value;
    };

    void WriteText(const std::string& section, const std::string& key, const std::string& text);
    void WriteNumber(const std::string& section, const std::string& key, std::int32_t value);
    void WriteFlag(const std::string& section, const std::string& key, bool value);

    void WriteText(const settings::TextKey& key, const std::string& text) { WriteText(key.section, key.name, text); }
    void WriteNumber(const settings::NumberKey& key, std::int32_t value) { WriteNumber(key.section, key.name, value); }
    void WriteFlag(const settings::FlagKey& key, bool value) { WriteFlag(key.section, key.name, value); }

    // In the order they were made.
    const std::vector<Write>& Writes() const { return writes_; }

  private:
    std::vector<Write> writes_;
};
