#include "cli/print_mode_launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

namespace {

constexpr const char* kCompanionName = "quarvel-print-report";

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

int ExecPrintMode(char** argv) {
    const std::string folder = OwnFolder();
    if (folder.empty()) {
        std::fprintf(stderr, "quarvel-print: cannot find its own folder to start %s\n", kCompanionName);
        return 1;
    }
    const std::string companion = folder + '/' + kCompanionName;
    execv(companion.c_str(), argv);
    std::fprintf(stderr, "quarvel-print: cannot start %s: %s\n", companion.c_str(), std::strerror(errno));
    return 1;
}
