#pragma once

// The regular files of a folder, grouped by the stem of their names compared without regard to case, so that
// finding a table's companions costs the same in a folder of five files as in one of thousands.

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class FolderIndex {
  public:
    // (extension with its dot, path), sorted by extension.
    using Files = std::vector<std::pair<std::string, std::string>>;

    // Lists the folder ("" stands for the current one). An unreadable folder gives an empty index.
    static FolderIndex List(const std::string& folder);

    // The files whose stem equals stem without regard to case.
    const Files& WithStem(const std::string& stem) const;

  private:
    std::map<std::string, Files> byLowerStem_;
};

}  // namespace engine
