#pragma once

// The settings file: an INI file read and written key by key, with no copy held in memory.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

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

  private:
    std::string path_;
};
