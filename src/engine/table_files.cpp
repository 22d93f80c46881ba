#include "engine/table_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/errors.h"
#include "engine/folder_index.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool MatchesPattern(const std::string& text, const std::string& pattern) {
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (pattern[i] == '?') continue;
        if (std::tolower(static_cast<unsigned char>(text[i])) != std::tolower(static_cast<unsigned char>(pattern[i])))
            return false;
    }
    return true;
}

std::string Describe(const std::error_code& ec) {
    return ec ? ec.message() : "unreadable";
}

}  // namespace

TableFiles::TableFiles(std::string tablePath) : tablePath_(std::move(tablePath)) {}

std::string TableFiles::FileName() const {
    return fs::path(tablePath_).filename().string();
}

const FolderIndex& TableFiles::Folder() const {
    if (!folder_) folder_ = FolderIndex::Of(fs::path(tablePath_).parent_path().string());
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

std::uint64_t TableFiles::FileSize(const std::string& path) {
    std::error_code ec;
    auto size = fs::file_size(path, ec);
    if (ec) throw EDatabaseError(fs::path(path).filename().string() + ": cannot read the file (" + ec.message() + ")");
    return size;
}

std::vector<std::uint8_t> TableFiles::ReadAt(const std::string& path, std::uint64_t offset, std::size_t count) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::error_code ec(errno, std::generic_category());
        throw EDatabaseError(fs::path(path).filename().string() + ": cannot open the file (" + Describe(ec) + ")");
    }
    const std::uint64_t size = FileSize(path);
    if (offset >= size) return {};
    const std::size_t available = static_cast<std::size_t>(std::min<std::uint64_t>(count, size - offset));
    std::vector<std::uint8_t> bytes(available);
    in.seekg(static_cast<std::streamoff>(offset));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(available));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

std::vector<std::uint8_t> TableFiles::ReadPrefix(const std::string& path, std::size_t maxBytes) {
    return ReadAt(path, 0, maxBytes);
}

}  // namespace engine
