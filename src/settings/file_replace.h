#pragma once

// Reading a whole file, and replacing it so that a crash or a refused write never leaves half a file.

#include <filesystem>
#include <string>
#include <string_view>

namespace settings {

struct FileContents {
    enum class State { Absent, Read, Unreadable };
    State state = State::Absent;
    std::string bytes;
};

FileContents ReadFileContents(const std::filesystem::path& path);

// Writes the bytes to a temporary file beside the file, flushes it to disk, then renames it over the file.
// An existing file keeps its permissions. False when the file system refuses; the old file is then untouched.
bool ReplaceFileContents(const std::filesystem::path& path, std::string_view bytes);

}  // namespace settings
