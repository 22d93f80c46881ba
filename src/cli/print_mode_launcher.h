#pragma once

// Printing needs Qt; describing tables must start as fast as a small C tool. So quarvel-print itself
// links no Qt and hands the print mode over to its companion program quarvel-print-report, which
// lies next to it.

// Replaces this process with quarvel-print-report, passing argv on unchanged (no shell is involved).
// Returns only when that fails, with the exit status to use after telling the user.
int ExecPrintMode(char** argv);
