#pragma once

// Finds a table's files in its folder and opens each of them once: the readers get bytes from here, never paths.

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/byte_source.h"
#include "engine/read_error.h"

namespace engine {

class FolderIndex;
class FolderListings;

class TableFiles {
  public:
    using Opener = std::function<Parsed<std::unique_ptr<ByteSource>>(const std::string& path)>;

    // Companions are found in the folder's listing from folders; files are opened with opener.
    TableFiles(std::string tablePath, FolderListings& folders, Opener opener);
    TableFiles(std::string tablePath, FolderListings& folders);

    const std::string& TablePath() const { return tablePath_; }
    // The table's file name without directory, for messages: as shown (shown_path.h).
    std::string FileName() const;

    // The companion file beside the table with the same stem and the given extension (".PX", ".X01", ".MDX"),
    // matched without regard to case; nothing when there is none.
    std::optional<std::string> Companion(const std::string& extension) const;
    // Every companion whose extension matches pattern, where '?' stands for any one character
    // (".X??", ".XG?"); matched without regard to case, sorted by extension.
    std::vector<std::string> Companions(const std::string& extensionPattern) const;
    // The file of the table's folder named fileName (a name, not a path), matched without regard to case;
    // nothing when there is none.
    std::optional<std::string> InSameFolder(const std::string& fileName) const;

    // The file at path (the table's, or a companion's as found here), opened the first time it is asked for
    // and held open while this object lives. A file that cannot be opened gives the same error every time.
    Parsed<const ByteSource*> Open(const std::string& path);
    Parsed<const ByteSource*> OpenTable() { return Open(tablePath_); }

  private:
    // The files of the table's folder, listed once: a folder may hold thousands of files.
    const FolderIndex& Folder() const;

    std::string tablePath_;
    FolderListings& folders_;
    Opener opener_;
    mutable std::shared_ptr<const FolderIndex> folder_;
    std::map<std::string, Parsed<std::unique_ptr<ByteSource>>> opened_;
};

}  // namespace engine
