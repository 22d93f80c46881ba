#pragma once

#include <ostream>

#include "cli/cli_options.h"
#include "engine/session.h"

namespace cli {

// Describes every table of the options on out (JSON or text) and reports problems of the command on err.
// prompt asks for passwords that the password file does not hold (may be empty).
// Returns the exit status: 0 when every table was described, 1 when any could not be read,
// 2 when the password file cannot be read.
int RunDescribe(const DescribeOptions& options, std::ostream& out, std::ostream& err, engine::PasswordPrompt prompt);

}  // namespace cli
