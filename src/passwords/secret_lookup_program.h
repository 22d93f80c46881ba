#pragma once

#include <optional>
#include <string>
#include <vector>

// The kept password list read through another program, for a program that cannot load libsecret itself:
// quarvel-print is linked statically, so its companion quarvel-secret-lookup looks the list up and writes it
// to standard output, encoded as the secret store keeps it.
namespace passwords {

// The list the program at path writes when it exits with status 0; nothing when it cannot be started or
// exits otherwise (it reached no secret store).
std::optional<std::vector<std::string>> LookUpThroughProgram(const std::string& path);

}  // namespace passwords
