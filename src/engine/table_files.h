#pragma once

// Finds and reads a table's files. The readers get bytes from here, never paths.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FolderIndex;

class TableFiles {
  public:
    explicit TableFiles(std::string tablePath);

    const std::string& TablePath() const { return tablePath_; }
    // The table's file name without directory, for messages.
    std::string FileName() const;

    // The companion file beside the table with the same stem and the given extension (".PX", ".X01", ".MDX"),
    // matched without regard to case; nothing when there is none.
    std::optional<std::string> Companion(const std::string& extension) const;
    // Every companion whose extension matches pattern, where '?' stands for any one character
    // (".X??", ".XG?"); matched without regard to case, sorted by extension.
    std::vector<std::string> Companions(const std::string& extensionPattern) const;

    // Reads at most maxBytes from the start of a file. Throws EDatabaseError naming the file when it cannot be read.
    static std::vector<std::uint8_t> ReadPrefix(const std::string& path, std::size_t maxBytes);
    // Reads count bytes at offset (fewer at the end of the file).
    static std::vector<std::uint8_t> ReadAt(const std::string& path, std::uint64_t offset, std::size_t count);
    // The file's size in bytes. Throws EDatabaseError when it cannot be read.
    static std::uint64_t FileSize(const std::string& path);

  private:
    // The files of the table's folder, listed once: a folder may hold thousands of files.
    const FolderIndex& Folder() const;

    std::string tablePath_;
    mutable std::shared_ptr<const FolderIndex> folder_;
};

}  // namespace engine
