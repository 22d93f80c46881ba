#pragma once

// The regular files of a folder, grouped by the stem of their names compared without regard to case, so that
// finding a table's companions costs the same in a folder of five files as in one of thousands.

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FolderIndex {
  public:
    // (extension with its dot, path), sorted by extension.
    using Files = std::vector<std::pair<std::string, std::string>>;

    // The index of a folder ("" stands for the current one). A folder that has not changed since it was
    // listed is not listed again: describing its tables one by one would otherwise cost the square of their
    // number. An unreadable folder gives an empty index.
    static std::shared_ptr<const FolderIndex> Of(const std::string& folder);

    // The files whose stem equals stem without regard to case.
    const Files& WithStem(const std::string& stem) const;

  private:
    std::map<std::string, Files> byLowerStem_;
};

}  // namespace engine
