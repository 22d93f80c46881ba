#include "cli/run_command_line.h"

#include "cli/command_line_help.h"
#include "cli/describe_command.h"
#include "cli/exit_status.h"

namespace cli {

namespace {

// Text that never reached its reader (a full disk, a closed pipe) is no success.
int WriteAnswer(const std::string& text, std::ostream& out, std::ostream& err) {
    out << text << std::flush;
    if (out) return kExitSuccess;
    err << "quarvel-print: cannot write to standard output\n";
    return kExitFailure;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                   const PrintCommand& print, engine::PasswordPrompt prompt) {
    CommandLine commandLine;
    try {
        commandLine = ParseCommandLine(args);
    } catch (const UsageError& error) {
        err << "quarvel-print: " << error.what() << "\nTry '" << error.HelpCommand() << "'.\n";
        return kExitUsage;
    }
    switch (commandLine.command) {
        case Command::PrintHelp:
            return WriteAnswer(PrintHelpText(), out, err);
        case Command::DescribeHelp:
            return WriteAnswer(DescribeHelpText(), out, err);
        case Command::Version:
            return WriteAnswer(VersionText(), out, err);
        case Command::Describe:
            return RunDescribe(commandLine.describe, out, err, std::move(prompt));
        case Command::Print:
        case Command::ListPrinters:
            return print(commandLine);
    }
    return kExitUsage;  // every command is handled above
}

}  // namespace cli
