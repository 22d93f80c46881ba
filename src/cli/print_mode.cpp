#include "cli/print_mode.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/exit_status.h"

namespace cli {
namespace {

// Printing needs the report and Qt; describing must start as fast as a small C tool. So printing lives
// in a companion program, which takes over this process with the same arguments.
constexpr const char* kCompanionName = "quarvel-print-report";
// Installed, the companion lives in libexec/quarvel/, found from the bin folder so that a moved prefix
// still works; in the build tree it sits beside this program.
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

int RunPrintMode(const std::vector<std::string>& args) {
    const std::string folder = OwnFolder();
    if (folder.empty()) {
        std::cerr << "quarvel-print: cannot find its own folder to start " << kCompanionName << "\n";
        return kExitFailure;
    }
    const std::string installed = folder + '/' + kInstalledCompanionFolder + '/' + kCompanionName;
    const std::string beside = folder + '/' + kCompanionName;
    std::vector<char*> argv;
    std::string programName = "quarvel-print";
    argv.push_back(programName.data());
    std::vector<std::string> copies(args);
    for (std::string& arg : copies) argv.push_back(arg.data());
    argv.push_back(nullptr);
    // No shell: the arguments reach the companion as they are. execv returns only when it failed.
    execv(installed.c_str(), argv.data());
    const std::string* failed = &installed;
    if (errno == ENOENT) {
        execv(beside.c_str(), argv.data());
        if (errno != ENOENT) failed = &beside;  // a program is there but did not start
    }
    std::cerr << "quarvel-print: cannot start " << *failed << ": " << std::strerror(errno) << "\n";
    return kExitFailure;
}

}  // namespace cli
