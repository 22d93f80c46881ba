#include "cli/cli_options.h"

namespace cli {

namespace {

constexpr std::string_view kDescribe = "--describe";
constexpr std::string_view kPasswordFile = "--password-file";

bool StartsWith(const std::string& text, std::string_view prefix) {
    return text.rfind(prefix, 0) == 0;
}

DescribeFormat FormatFrom(const std::string& arg) {
    if (arg == kDescribe) return DescribeFormat::Json;
    const std::string value = arg.substr(kDescribe.size() + 1);
    if (value == "json") return DescribeFormat::Json;
    if (value == "text") return DescribeFormat::Text;
    throw UsageError("unknown describe format '" + value + "' (json or text)");
}

}  // namespace

bool IsDescribeCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == kDescribe || StartsWith(arg, std::string(kDescribe) + "=")) return true;
    }
    return false;
}

bool IsHelpCommand(const std::vector<std::string>& args) {
    for (const std::string& arg : args) {
        if (arg == "--") break;
        if (arg == "--help" || arg == "-h") return true;
    }
    return false;
}

DescribeOptions ParseDescribeOptions(const std::vector<std::string>& args) {
    DescribeOptions options;
    bool onlyTables = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (onlyTables || arg.empty() || arg[0] != '-' || arg == "-") {
            options.tables.push_back(arg);
        } else if (arg == "--") {
            onlyTables = true;
        } else if (arg == kDescribe || StartsWith(arg, std::string(kDescribe) + "=")) {
            options.format = FormatFrom(arg);
        } else if (arg == "--verify") {
            options.verify = true;
        } else if (arg == kPasswordFile) {
            if (i + 1 == args.size()) throw UsageError("--password-file needs a file name");
            options.passwordFile = args[++i];
        } else if (StartsWith(arg, std::string(kPasswordFile) + "=")) {
            options.passwordFile = arg.substr(kPasswordFile.size() + 1);
        } else if (arg == "--password" || StartsWith(arg, "--password=")) {
            // Anything on the command line shows in the process list.
            throw UsageError("passwords are not taken on the command line; use --password-file FILE or the prompt");
        } else {
            throw UsageError("unknown option '" + arg + "'");
        }
    }
    if (options.tables.empty()) throw UsageError("--describe needs at least one table");
    return options;
}

std::string HelpText() {
    return "Usage: quarvel-print --describe[=json|text] [--verify] [--password-file FILE] TABLE...\n"
           "\n"
           "Writes the structure of each Paradox (.db) or dBASE (.dbf) table to standard output:\n"
           "table information, fields with their validity checks, and indexes.\n"
           "\n"
           "  --describe, --describe=json  one JSON array with an object per table (the default form)\n"
           "  --describe=text              the same facts laid out for reading\n"
           "  --verify                     also read the records and warn of what disagrees with the\n"
           "                               header (record count, file length, memo or blob file, field names)\n"
           "  --password-file FILE         passwords of protected tables, one per line\n"
           "  -h, --help                   show this help\n"
           "\n"
           "When a protected table's password is not in the file and a terminal is attached, the password\n"
           "is asked for there (typing is not shown; an empty answer gives up on that table).\n"
           "Passwords are never taken from the command line.\n"
           "\n"
           "A table that cannot be read is reported in its place (JSON: {\"file\", \"error\"}) and the exit\n"
           "status is 1. Exit status 2 means the command line was wrong.\n";
}

}  // namespace cli
