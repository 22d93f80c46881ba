#include "engine/folder_listings.h"

#include <algorithm>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A folder's time stamp moves in coarse clock ticks: a change made in the tick in which the folder was
// listed may leave it unchanged. A listing counts only when the folder had been quiet for a while before.
constexpr auto kQuietTime = std::chrono::seconds(2);
// Enough for the folders one session works in; beyond it the listing made longest ago is dropped.
constexpr std::size_t kMaxListings = 64;

}  // namespace

std::shared_ptr<const FolderIndex> FolderListings::Of(const std::string& folder) {
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    std::error_code ec;
    const auto modified = fs::last_write_time(dir, ec);
    const auto now = fs::file_time_type::clock::now();
    const auto known = byFolder_.find(dir.native());
    if (!ec && known != byFolder_.end() && known->second.modified == modified &&
        known->second.modified + kQuietTime < known->second.listedAt)
        return known->second.index;

    auto index = std::make_shared<const FolderIndex>(FolderIndex::List(dir.native()));
    if (ec) return index;
    if (known == byFolder_.end() && byFolder_.size() >= kMaxListings) {
        const auto oldest = std::min_element(byFolder_.begin(), byFolder_.end(), [](const auto& a, const auto& b) {
            return a.second.listedAt < b.second.listedAt;
        });
        byFolder_.erase(oldest);
    }
    byFolder_[dir.native()] = {modified, now, index};
    return index;
}

}  // namespace engine
