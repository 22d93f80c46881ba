#include "cli/companion_paths.h"

#include <unistd.h>

namespace cli {
namespace {

constexpr const char* kInstalledCompanionFolder = QUARVEL_INSTALLED_COMPANION_FOLDER;

// The folder of the running program, from the kernel rather than from argv[0] or PATH.
std::string OwnFolder() {
    std::string path(4096, '\0');
    const ssize_t length = readlink("/proc/self/exe", path.data(), path.size());
    if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
    path.resize(static_cast<std::size_t>(length));
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

}  // namespace

std::vector<std::string> CompanionPaths(const std::string& name) {
    const std::string folder = OwnFolder();
    if (folder.empty()) return {};
    return {folder + '/' + kInstalledCompanionFolder + '/' + name, folder + '/' + name};
}

}  // namespace cli
