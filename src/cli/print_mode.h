#pragma once

#include <string>
#include <vector>

namespace cli {

// Runs every invocation that is not --describe or --help: printing reports to PDF or a printer.
// Returns the exit status.
int RunPrintMode(const std::vector<std::string>& args);

}  // namespace cli
