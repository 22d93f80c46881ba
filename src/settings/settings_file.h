#pragma once

// The settings file: an INI file read and written key by key (or several keys in one replacement of the file),
// with no copy held in memory.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "settings/settings_keys.h"

class SettingsWrites;

// Raised when the file system refuses a write: "Unable to write to <file>".
class ESettingsWriteError : public std::runtime_error {
  public:
    explicit ESettingsWriteError(const std::string& fileName);
};

class SettingsFile {
  public:
    // Opening reads and creates nothing; the file need not exist.
    explicit SettingsFile(std::string path);

    // $QUARVEL_SETTINGS, else $XDG_CONFIG_HOME/quarvel/QUARVL13.INI (XDG default ~/.config).
    static std::string DefaultPath();

    const std::string& Path() const { return path_; }

    std::string ReadText(const std::string& section, const std::string& key, const std::string& defaultText) const;
    void WriteText(const std::string& section, const std::string& key, const std::string& text);
    std::int32_t ReadNumber(const std::string& section, const std::string& key, std::int32_t defaultValue) const;
    void WriteNumber(const std::string& section, const std::string& key, std::int32_t value);
    bool ReadFlag(const std::string& section, const std::string& key, bool defaultValue) const;
    void WriteFlag(const std::string& section, const std::string& key, bool value);
    // "key=value" for every key of the section with a non-empty value, in file order, each key once.
    std::vector<std::string> ReadSectionEntries(const std::string& section) const;
    void DeleteSection(const std::string& section);

    // The same operations on a key defined with its section and default.
    std::string ReadText(const settings::TextKey& key) const {
        return ReadText(key.section, key.name, key.defaultText);
    }
    std::int32_t ReadNumber(const settings::NumberKey& key) const {
        return ReadNumber(key.section, key.name, key.defaultValue);
    }
    bool ReadFlag(const settings::FlagKey& key) const { return ReadFlag(key.section, key.name, key.defaultValue); }
    void WriteText(const settings::TextKey& key, const std::string& text) { WriteText(key.section, key.name, text); }
    void WriteNumber(const settings::NumberKey& key, std::int32_t value) { WriteNumber(key.section, key.name, value); }

    // Every write in one replacement of the file, with the bytes the writes one by one would have left;
    // when the file system refuses, ESettingsWriteError and the file stays as it was.
    void WriteAll(const SettingsWrites& writes);

  private:
    std::string path_;
};
