#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testsupport {

// Writes bytes to a file, replacing it. Throws std::runtime_error naming the file when it cannot be written.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

// The whole file as it is stored; empty when it cannot be read.
std::string ReadFileText(const std::filesystem::path& path);

}  // namespace testsupport
