#include "settings/settings_file.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string_view>

#include "settings/file_replace.h"
#include "settings/ini_document.h"
#include "settings/profile_text.h"
#include "settings/settings_integer.h"
#include "settings/settings_writes.h"

namespace fs = std::filesystem;

namespace {

// The file's format: values are read up to their first 255 characters.
constexpr std::size_t kMaxValueCharacters = 255;

std::string ValueText(std::string_view storedValue) {
    return settings::FirstCharacters(settings::ToUtf8(storedValue), kMaxValueCharacters);
}

settings::IniDocument LoadForReading(const std::string& path) {
    // An absent or unreadable file reads as empty: every reader gets its default.
    return settings::IniDocument(settings::ReadFileContents(path).bytes);
}

const char* NonEmptyVariable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

fs::path HomeFolder() {
    if (const char* home = NonEmptyVariable("HOME")) return home;
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) return user->pw_dir;
    return ".";
}

// A settings file reached through a symbolic link (a managed dotfile) is replaced where it really lives,
// so that the link stays.
fs::path WriteTarget(const std::string& path) {
    std::error_code error;
    if (fs::is_symlink(path, error)) {
        fs::path target = fs::canonical(path, error);
        if (!error) return target;
    }
    return path;
}

// Replaces the file on disk by what the edit makes of its bytes. The file is read afresh, so that edits made
// by hand or by another copy of the program in the meantime are kept.
template <typename Edit>
void EditFile(const std::string& path, Edit edit) {
    const fs::path target = WriteTarget(path);
    const settings::FileContents current = settings::ReadFileContents(target);
    // Replacing a file that exists but cannot be read would lose everything in it.
    if (current.state == settings::FileContents::State::Unreadable) throw ESettingsWriteError(path);

    const std::string bytes = edit(current.bytes);
    if (bytes == current.bytes) return;

    std::error_code error;
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), error);
    if (error || !settings::ReplaceFileContents(target, bytes)) throw ESettingsWriteError(path);
}

}  // namespace

ESettingsWriteError::ESettingsWriteError(const std::string& fileName)
    : std::runtime_error("Unable to write to " + fileName) {}

SettingsFile::SettingsFile(std::string path) : path_(std::move(path)) {}

std::string SettingsFile::DefaultPath() {
    if (const char* chosen = NonEmptyVariable("QUARVEL_SETTINGS")) return chosen;
    const char* configHome = NonEmptyVariable("XDG_CONFIG_HOME");
    // The XDG rules say to ignore a relative folder here.
    const fs::path configFolder =
        configHome != nullptr && fs::path(configHome).is_absolute() ? fs::path(configHome) : HomeFolder() / ".config";
    return (configFolder / "quarvel" / "QUARVL13.INI").string();
}

std::string SettingsFile::ReadText(const std::string& section, const std::string& key,
                                   const std::string& defaultText) const {
    const settings::IniDocument document = LoadForReading(path_);
    const auto value = document.FindValue(section, key);
    return value ? ValueText(*value) : defaultText;
}

void SettingsFile::WriteText(const std::string& section, const std::string& key, const std::string& text) {
    SettingsWrites write;
    write.WriteText(section, key, text);
    WriteAll(write);
}

std::int32_t SettingsFile::ReadNumber(const std::string& section, const std::string& key,
                                      std::int32_t defaultValue) const {
    return settings::ParseSettingsInteger(ReadText(section, key, "")).value_or(defaultValue);
}

void SettingsFile::WriteNumber(const std::string& section, const std::string& key, std::int32_t value) {
    SettingsWrites write;
    write.WriteNumber(section, key, value);
    WriteAll(write);
}

bool SettingsFile::ReadFlag(const std::string& section, const std::string& key, bool defaultValue) const {
    return ReadNumber(section, key, defaultValue ? 1 : 0) != 0;
}

void SettingsFile::WriteFlag(const std::string& section, const std::string& key, bool value) {
    SettingsWrites write;
    write.WriteFlag(section, key, value);
    WriteAll(write);
}

std::vector<std::string> SettingsFile::ReadSectionEntries(const std::string& section) const {
    const settings::IniDocument document = LoadForReading(path_);
    std::vector<std::string> entries;
    for (const settings::IniEntry& entry : document.Entries(section)) {
        const std::string value = ValueText(entry.value);
        if (!value.empty()) entries.push_back(settings::ToUtf8(entry.key) + "=" + value);
    }
    return entries;
}

void SettingsFile::DeleteSection(const std::string& section) {
    EditFile(path_, [&](const std::string& bytes) {
        settings::IniDocument document(bytes);
        document.RemoveSection(section);
        return document.Bytes();
    });
}

void SettingsFile::WriteAll(const SettingsWrites& writes) {
    EditFile(path_, [&](std::string bytes) {
        // Each write edits the bytes the one before it left, as a separate write would find them in the file.
        // Editing one document throughout is not the same: a file of one line ending in a lone CR reads back
        // as a CR LF file once a line follows it, and new lines then end in CR LF.
        for (const SettingsWrites::Write& write : writes.Writes()) {
            settings::IniDocument document(bytes);
            document.SetValue(write.section, write.key, write.value);
            bytes = document.Bytes();
        }
        return bytes;
    });
}
