#include "engine/folder_index.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "engine/ascii_case.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

struct Listing {
    fs::file_time_type modified;  // the folder's, when it was listed
    fs::file_time_type listedAt;
    std::shared_ptr<const FolderIndex> index;
};

// A folder's time stamp moves in coarse clock ticks: a change made in the tick in which the folder was
// listed may leave it unchanged. A listing counts only when the folder had been quiet for a while before.
constexpr auto kQuietTime = std::chrono::seconds(2);
// Enough for the folders of one session; the oldest are dropped beyond it.
constexpr std::size_t kMaxListings = 64;

}  // namespace

std::shared_ptr<const FolderIndex> FolderIndex::Of(const std::string& folder) {
    static std::mutex mutex;
    static std::map<std::string, Listing> listings;

    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code ec;
    const auto modified = fs::last_write_time(dir, ec);
    const auto now = fs::file_time_type::clock::now();
    {
        const std::lock_guard lock(mutex);
        const auto known = listings.find(dir.native());
        if (!ec && known != listings.end() && known->second.modified == modified &&
            known->second.modified + kQuietTime < known->second.listedAt)
            return known->second.index;
    }

    auto index = std::make_shared<FolderIndex>();
    std::error_code listError;
    for (fs::directory_iterator it(dir, listError), end; !listError && it != end; it.increment(listError)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string& full = it->path().native();
        const std::size_t nameStart = full.rfind('/') + 1;  // 0 when there is no slash
        const std::size_t dot = full.rfind('.');
        if (dot == std::string::npos || dot <= nameStart) continue;
        index->byLowerStem_[AsciiLower(full.substr(nameStart, dot - nameStart))].emplace_back(full.substr(dot), full);
    }
    for (auto& [stem, files] : index->byLowerStem_) std::sort(files.begin(), files.end());

    if (!ec) {
        const std::lock_guard lock(mutex);
        if (listings.size() >= kMaxListings) listings.clear();
        listings[dir.native()] = {modified, now, index};
    }
    return index;
}

const FolderIndex::Files& FolderIndex::WithStem(const std::string& stem) const {
    static const Files none;
    const auto found = byLowerStem_.find(AsciiLower(stem));
    return found == byLowerStem_.end() ? none : found->second;
}

}  // namespace engine
