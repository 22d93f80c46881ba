#pragma once

#include <string>

namespace cli {

// The text of quarvel-print --help: the printing form, the tool's main job.
std::string PrintHelpText();
// The text of quarvel-print --describe --help.
std::string DescribeHelpText();
// The text of --version: "quarvel-print 1.6".
std::string VersionText();

}  // namespace cli
