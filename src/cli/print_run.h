#pragma once

#include <cstdio>

#include "cli/print_mode_arguments.h"

// Prints each table's report as one job; failures are named on errors. Returns the exit status.
int RunPrintReports(const PrintModeArguments& arguments, std::FILE* output, std::FILE* errors);
