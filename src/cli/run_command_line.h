#pragma once

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "cli/command_line.h"
#include "engine/session.h"

namespace cli {

// Runs Command::Print and Command::ListPrinters, which need the report and Qt; returns the exit status.
using PrintCommand = std::function<int(const CommandLine&)>;

// Runs quarvel-print's arguments (without the program name): answers --help and --version, refuses a wrong
// command line (status 2, the reason on err), describes on out, and hands printing to print.
// prompt asks for the passwords of described tables that the password file does not hold (may be empty).
int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PrintCommand& print, engine::PasswordPrompt prompt);

}  // namespace cli
