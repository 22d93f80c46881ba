#pragma once

// The folders a session has listed. Describing the tables of a folder one by one would otherwise list it
// once per table, at a cost that grows with the square of their number.

#include <chrono>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "engine/folder_index.h"

namespace engine {

class FolderListings {
  public:
    // The index of a folder ("" stands for the current one). A folder that has not changed since it was
    // listed is not listed again.
    std::shared_ptr<const FolderIndex> Of(const std::string& folder);

  private:
    struct Listing {
        std::filesystem::file_time_type modified;  // the folder's, when it was listed
        std::filesystem::file_time_type listedAt;
        std::shared_ptr<const FolderIndex> index;
    };

    std::map<std::string, Listing> byFolder_;
};

}  // namespace engine
