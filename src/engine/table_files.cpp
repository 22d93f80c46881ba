#include "engine/table_files.h"

#include <filesystem>

#include "engine/ascii_case.h"
#include "engine/file_source.h"
#include "engine/folder_listings.h"
#include "engine/shown_path.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool MatchesPattern(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (pattern[i] != '?' && AsciiLower(text[i]) != AsciiLower(pattern[i])) return false;
    return true;
}

}  // namespace

TableFiles::TableFiles(std::string tablePath, FolderListings& folders, Opener opener)
    : tablePath_(std::move(tablePath)), folders_(folders), opener_(std::move(opener)) {}

TableFiles::TableFiles(std::string tablePath, FolderListings& folders)
    : TableFiles(std::move(tablePath), folders, OpenFileSource) {}

std::string TableFiles::FileName() const {
    return ShownFileName(tablePath_);
}

const FolderIndex& TableFiles::Folder() const {
    if (!folder_) folder_ = folders_.Of(fs::path(tablePath_).parent_path().string());
    return *folder_;
}

std::vector<std::string> TableFiles::Companions(const std::string& extensionPattern) const {
    std::vector<std::string> paths;
    for (const auto& [extension, path] : Folder().WithStem(fs::path(tablePath_).stem().string()))
        if (MatchesPattern(extension, extensionPattern)) paths.push_back(path);
    return paths;
}

std::optional<std::string> TableFiles::Companion(const std::string& extension) const {
    auto all = Companions(extension);
    if (all.empty()) return std::nullopt;
    return all.front();
}

std::optional<std::string> TableFiles::InSameFolder(const std::string& fileName) const {
    const fs::path name(fileName);
    for (const auto& [extension, path] : Folder().WithStem(name.stem().string()))
        if (EqualNoCase(extension, name.extension().string())) return path;
    return std::nullopt;
}

Parsed<const ByteSource*> TableFiles::Open(const std::string& path) {
    auto known = opened_.find(path);
    if (known == opened_.end()) known = opened_.emplace(path, opener_(path)).first;
    const auto& file = known->second;
    if (!file) return file.defect();
    return file->get();
}

}  // namespace engine
