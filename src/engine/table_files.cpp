#include "engine/table_files.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>

#include "engine/errors.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool EqualNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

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

const std::vector<std::string>& TableFiles::FolderEntries() const {
    if (folderEntries_) return *folderEntries_;
    fs::path dir = fs::path(tablePath_).parent_path();
    if (dir.empty()) dir = ".";
    folderEntries_.emplace();
    std::error_code ec;
    for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        std::error_code typeError;
        if (it->is_regular_file(typeError)) folderEntries_->push_back(it->path().native());
    }
    return *folderEntries_;
}

std::vector<std::string> TableFiles::Companions(const std::string& extensionPattern) const {
    const std::string stem = fs::path(tablePath_).stem().string();
    // Names are compared as plain strings: splitting a path per entry costs more than listing the folder.
    std::vector<std::pair<std::string, std::string>> found;  // extension, path
    for (const std::string& full : FolderEntries()) {
        const std::size_t nameStart = full.rfind('/') + 1;
        const std::size_t dot = full.rfind('.');
        if (dot == std::string::npos || dot <= nameStart) continue;
        if (!EqualNoCase(full.substr(nameStart, dot - nameStart), stem)) continue;
        if (!MatchesPattern(full.substr(dot), extensionPattern)) continue;
        found.emplace_back(full.substr(dot), full);
    }
    std::sort(found.begin(), found.end());
    std::vector<std::string> paths;
    for (auto& entry : found) paths.push_back(std::move(entry.second));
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
