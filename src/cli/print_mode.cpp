#include "cli/print_mode.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <iostream>

#include "cli/companion_paths.h"
#include "cli/exit_status.h"

namespace cli {
namespace {

// Printing needs the report and Qt; describing must start as fast as a small C tool. So printing lives
// in a companion program, which takes over this process with the same arguments.
constexpr const char* kCompanionName = "quarvel-print-report";

}  // namespace

int RunPrintMode(const std::vector<std::string>& args) {
    const std::vector<std::string> paths = CompanionPaths(kCompanionName);
    if (paths.empty()) {
        std::cerr << "quarvel-print: cannot find its own folder to start " << kCompanionName << "\n";
        return kExitFailure;
    }
    const std::string& installed = paths[0];
    const std::string& beside = paths[1];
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
