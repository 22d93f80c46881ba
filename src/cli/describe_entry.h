#pragma once

// One table named on the command line, as --describe reports it.

#include <optional>
#include <string>

#include "engine/described_table.h"

namespace cli {

struct DescribeEntry {
    std::string file;                             // as given on the command line, shown (engine/shown_path.h)
    std::optional<engine::DescribedTable> table;  // empty when the table could not be read
    std::string error;                            // why it could not be read
    bool fileNameEscaped = false;                 // the name given is not UTF-8: file shows it with escapes
};

}  // namespace cli
