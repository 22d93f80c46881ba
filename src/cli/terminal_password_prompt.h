#pragma once

#include <optional>
#include <string>

// Asks for a protected table's password on the controlling terminal, without echo.
// Nothing when there is no terminal or the user gives an empty line or end of input.
std::optional<std::string> AskPasswordOnTerminal(const std::string& tablePath);
