#include "scratch_directory.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "file_bytes.h"

namespace testsupport {

namespace fs = std::filesystem;

ScratchDirectory::ScratchDirectory() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = fs::temp_directory_path() / ("quarvel-test-" + std::to_string(random()));
        if (fs::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
    throw std::runtime_error("cannot create a scratch directory");
}

ScratchDirectory::~ScratchDirectory() {
    // Tests may have made folders read-only; open them up again so that everything can go.
    std::error_code error;
    for (fs::recursive_directory_iterator it(path_, error), end; !error && it != end; it.increment(error)) {
        if (it->is_directory(error) && !it->is_symlink(error)) fs::permissions(it->path(), fs::perms::owner_all, error);
    }
    fs::permissions(path_, fs::perms::owner_all, error);
    fs::remove_all(path_, error);
}

std::string ScratchDirectory::File(const std::string& relativePath) const {
    return (fs::path(path_) / relativePath).string();
}

std::string ScratchDirectory::Write(const std::string& fileName, const std::vector<std::uint8_t>& bytes) const {
    const std::string file = File(fileName);
    WriteFileBytes(file, bytes);
    return file;
}

}  // namespace testsupport
