#include "cli/print_mode.h"

#include <iostream>

namespace cli {

// Printing needs the report and Qt; it comes as a part of its own so that --describe starts without them.
int RunPrintMode(const std::vector<std::string>&) {
    std::cerr << "quarvel-print: printing reports is not available in this build; "
                 "see quarvel-print --help for what is\n";
    return 2;
}

}  // namespace cli
