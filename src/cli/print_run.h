#pragma once

#include <cstdio>

#include "cli/command_line.h"

// Prints each table's report as one job; failures are named on errors. Returns the exit status.
int RunPrintReports(const cli::PrintOptions& options, std::FILE* errors);

// Lists the system's printers on output, the default one marked. Returns the exit status.
int ListPrinters(std::FILE* output, std::FILE* errors);
