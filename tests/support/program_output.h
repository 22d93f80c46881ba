#pragma once

// Runs another program, as tests run independent readers to compare with ours.

#include <optional>
#include <string>
#include <vector>

namespace testsupport {

// Starts arguments[0] (looked up on PATH) with the arguments as they are, no shell between, and returns what it
// wrote to its standard output; nothing when it could not start or did not exit with status 0.
std::optional<std::string> ProgramOutput(const std::vector<std::string>& arguments);

}  // namespace testsupport
