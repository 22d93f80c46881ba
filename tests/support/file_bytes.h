#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace testsupport {

// Writes bytes to a file, replacing it. Throws std::runtime_error naming the file when it cannot be written.
void WriteFileBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace testsupport
