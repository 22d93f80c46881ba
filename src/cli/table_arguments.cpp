#include "cli/table_arguments.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace cli {

namespace {

namespace fs = std::filesystem;

char AsciiLower(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

// Either format, whatever the case of its extension: tables made on DOS and Windows come upper-case.
bool IsTableName(const fs::path& name) {
    std::string extension = name.extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](char c) { return AsciiLower(c); });
    return extension == ".db" || extension == ".dbf";
}

// By name without regard to the case of ASCII letters, as the desktop program lists files; then by bytes, so
// that the order never depends on the order the file system returns.
bool ByName(const std::string& a, const std::string& b) {
    const auto lowerLess = [](char x, char y) {
        return static_cast<unsigned char>(AsciiLower(x)) < static_cast<unsigned char>(AsciiLower(y));
    };
    if (std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), lowerLess)) return true;
    if (std::lexicographical_compare(b.begin(), b.end(), a.begin(), a.end(), lowerLess)) return false;
    return a < b;
}

struct FolderEntries {
    std::vector<std::string> tables;
    std::vector<std::string> folders;
};

FolderEntries ListFolder(const fs::path& folder, std::error_code& error) {
    FolderEntries entries;
    for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
        std::error_code ignored;  // an entry that vanished or cannot be looked at is neither
        const std::string name = it->path().filename().string();
        if (IsTableName(name) && it->is_regular_file(ignored)) {
            entries.tables.push_back(name);
        } else if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
            // A linked folder is not followed: a link to a folder above would make the walk endless.
            entries.folders.push_back(name);
        }
    }
    std::sort(entries.tables.begin(), entries.tables.end(), ByName);
    std::sort(entries.folders.begin(), entries.folders.end(), ByName);
    return entries;
}

// The folder as a path without "." and "..", and without a trailing separator.
fs::path Absolute(const std::string& folder) {
    std::error_code error;
    fs::path path = fs::absolute(folder, error).lexically_normal();
    if (!path.has_filename() && path != path.root_path()) path = path.parent_path();
    return path;
}

fs::path DeepestCommonFolder(const std::vector<fs::path>& folders) {
    fs::path common = folders.front();
    for (const fs::path& folder : folders) {
        fs::path shared;
        for (auto a = common.begin(), b = folder.begin(); a != common.end() && b != folder.end() && *a == *b; ++a, ++b)
            shared /= *a;
        common = shared;
    }
    return common;
}

class FolderWalk {
  public:
    // base: the folder below which each table's subfolder is told.
    FolderWalk(TableArguments& into, bool intoSubfolders, fs::path baseFolder)
        : result(into), recursive(intoSubfolders), base(std::move(baseFolder)) {}

    // Adds the tables of the folder given as argument, or says that it holds none.
    void Add(const std::string& argument) {
        const std::size_t tablesBefore = result.tables.size();
        const std::size_t problemsBefore = result.problems.size();
        AddFolder(argument, Absolute(argument), {});
        if (result.tables.size() > tablesBefore || result.problems.size() > problemsBefore) return;
        result.problems.push_back(argument + (recursive ? ": no Paradox or dBASE table in this folder or below"
                                                        : ": no Paradox or dBASE table in this folder"));
    }

  private:
    void AddFolder(const std::string& argument, const fs::path& absolute, const fs::path& inside) {
        const fs::path shown = inside.empty() ? fs::path(argument) : fs::path(argument) / inside;
        std::error_code error;
        const FolderEntries entries = ListFolder(shown, error);
        if (error) {
            result.problems.push_back(shown.string() + ": cannot read the folder (" + error.message() + ")");
            return;
        }
        std::string subfolder = absolute.lexically_relative(base).string();
        if (subfolder == ".") subfolder.clear();
        for (const std::string& table : entries.tables) result.tables.push_back({(shown / table).string(), subfolder});
        if (!recursive) return;
        for (const std::string& folder : entries.folders) AddFolder(argument, absolute / folder, inside / folder);
    }

    TableArguments& result;
    bool recursive;
    fs::path base;
};

}  // namespace

TableArguments ExpandTableArguments(const std::vector<std::string>& arguments, bool recursive) {
    std::vector<bool> isFolder;
    std::vector<fs::path> folders;
    for (const std::string& argument : arguments) {
        std::error_code error;
        isFolder.push_back(fs::is_directory(argument, error));
        if (isFolder.back()) folders.push_back(Absolute(argument));
    }

    TableArguments result;
    FolderWalk walk(result, recursive, folders.empty() ? fs::path() : DeepestCommonFolder(folders));
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (isFolder[i])
            walk.Add(arguments[i]);
        else
            result.tables.push_back({arguments[i], {}});
    }
    return result;
}

}  // namespace cli
