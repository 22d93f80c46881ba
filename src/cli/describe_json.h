#pragma once

#include <ostream>
#include <vector>

#include "cli/describe_entry.h"

namespace cli {

// One JSON array with an object per table, or {file, error} for a table that could not be read.
void WriteJson(const std::vector<DescribeEntry>& tables, std::ostream& out);

}  // namespace cli
