#include "engine/folder_index.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "engine/ascii_case.h"

namespace engine {

namespace fs = std::filesystem;

FolderIndex FolderIndex::List(const std::string& folder) {
    FolderIndex index;
    std::error_code listError;
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : fs::path(folder), listError), end;
         !listError && it != end; it.increment(listError)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;
        const std::string& full = it->path().native();
        const std::size_t nameStart = full.rfind('/') + 1;  // 0 when there is no slash
        const std::size_t dot = full.rfind('.');
        if (dot == std::string::npos || dot <= nameStart) continue;
        index.byLowerStem_[AsciiLower(full.substr(nameStart, dot - nameStart))].emplace_back(full.substr(dot), full);
    }
    for (auto& [stem, files] : index.byLowerStem_) std::sort(files.begin(), files.end());
    return index;
}

const FolderIndex::Files& FolderIndex::WithStem(const std::string& stem) const {
    static const Files none;
    const auto found = byLowerStem_.find(AsciiLower(stem));
    return found == byLowerStem_.end() ? none : found->second;
}

}  // namespace engine
