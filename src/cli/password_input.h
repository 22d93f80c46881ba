#pragma once

// Where quarvel-print gets table passwords from: a file, or the terminal. Never the command line.

#include <string>

#include "engine/session.h"

namespace cli {

// Adds the passwords of a file to the session, one per line (line ends CR LF or LF; empty lines skipped).
// Throws std::runtime_error naming the file when it cannot be read; never shows its content.
void AddPasswordsFromFile(const std::string& path, engine::Session& session);

// A prompt that asks on the controlling terminal without echoing what is typed, saying so when the answer
// before, for the same table, was wrong (a fitting answer must be kept in the session); an empty answer or
// end of input cancels. Returns an empty prompt when standard input is not a terminal.
engine::PasswordPrompt TerminalPasswordPrompt();

}  // namespace cli
