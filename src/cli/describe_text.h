#pragma once

#include <ostream>
#include <vector>

#include "cli/describe_entry.h"

namespace cli {

// The same facts as the JSON form, laid out for a person: a block per table, fields and indexes as columns.
void WriteText(const std::vector<DescribeEntry>& tables, std::ostream& out);

}  // namespace cli
