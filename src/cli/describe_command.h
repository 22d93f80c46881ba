#pragma once

#include <ostream>

#include "cli/command_line.h"
#include "engine/session.h"

namespace cli {

// Describes every table of the options on out (JSON, text, Markdown or an SQL script), a folder standing for its
// tables; a table that cannot be read is described by its error there and named on err, as are problems of the
// command and folders without tables.
// prompt asks for passwords that the password file does not hold (may be empty).
// Returns the exit status (exit_status.h): 1 when any table could not be read, a folder held none or out could not
// be written, 2 when the password file cannot be read.
int RunDescribe(const DescribeOptions& options, std::ostream& out, std::ostream& err, engine::PasswordPrompt prompt);

}  // namespace cli
