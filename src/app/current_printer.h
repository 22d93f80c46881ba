#pragma once

#include <memory>

#include "printing/printer.h"

// The printer reports go to: the system's default printer, or, when the system has none, PDF files in the
// user's documents folder.
std::unique_ptr<printing::Printer> CreateCurrentPrinter();
