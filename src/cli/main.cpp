#include <iostream>
#include <string>
#include <vector>

#include "cli/password_input.h"
#include "cli/print_mode.h"
#include "cli/run_command_line.h"
#include "cli/secret_lookup_companion.h"
#include "passwords/kept_passwords_prompt.h"

int main(int argc, char** argv) {
    passwords::SetSecretStoreLookup(cli::LookUpThroughCompanion);
    const std::vector<std::string> args(argv + 1, argv + argc);
    // The companion that prints reads the same arguments with the same parser; they are known good by then.
    const cli::PrintCommand startCompanion = [&args](const cli::CommandLine&) { return cli::RunPrintMode(args); };
    return cli::RunCommandLine(args, std::cout, std::cerr, startCompanion, cli::TerminalPasswordPrompt());
}
