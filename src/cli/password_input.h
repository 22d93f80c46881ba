#pragma once

// Where quarvel-print gets table passwords from: a file, or the terminal. Never the command line.

#include <string>
#include <vector>

#include "engine/session.h"

namespace cli {

// The passwords in a file, one per line (line ends CR LF or LF; empty lines skipped).
// Throws std::runtime_error naming the file when it cannot be read; never shows its content.
std::vector<std::string> ReadPasswordFile(const std::string& path);

// A prompt that asks on the controlling terminal without echoing what is typed; an empty answer or
// end of input cancels. Returns an empty prompt when standard input is not a terminal.
engine::PasswordPrompt TerminalPasswordPrompt();

}  // namespace cli
