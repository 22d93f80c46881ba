#include <iostream>
#include <string>
#include <vector>

#include "cli/cli_options.h"
#include "cli/describe_command.h"
#include "cli/password_input.h"
#include "cli/print_mode.h"

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    // Printing is the main job: its help is the tool's help; --describe --help explains describing.
    if (!cli::IsDescribeCommand(args)) return cli::RunPrintMode(args);
    if (cli::IsHelpCommand(args)) {
        std::cout << cli::HelpText() << std::flush;
        if (std::cout) return 0;
        std::cerr << "quarvel-print: cannot write the help to standard output\n";
        return 1;
    }
    try {
        return cli::RunDescribe(cli::ParseDescribeOptions(args), std::cout, std::cerr, cli::TerminalPasswordPrompt());
    } catch (const cli::UsageError& error) {
        std::cerr << "quarvel-print: " << error.what() << "\nTry 'quarvel-print --describe --help'.\n";
        return 2;
    }
}
