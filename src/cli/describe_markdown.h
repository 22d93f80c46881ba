#pragma once

#include <ostream>
#include <vector>

#include "cli/describe_entry.h"

namespace cli {

// One Markdown document with a section per table: its information, its field list with the columns of the printed
// report, its indexes. Renders as tables on GitHub, GitLab and the usual wikis; text from the tables stays text.
void WriteMarkdown(const std::vector<DescribeEntry>& tables, std::ostream& out);

}  // namespace cli
