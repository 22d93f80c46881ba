#pragma once

#include <string>
#include <vector>

namespace cli {

// Starts the printing companion in this process's place with the same arguments; returns only when it
// cannot be started, with the exit status.
int RunPrintMode(const std::vector<std::string>& args);

}  // namespace cli
