#pragma once

// The command line of quarvel-print, every form of it:
//   quarvel-print [-o DIR | -P NAME] [--settings FILE] [--password-file FILE] [--encoding NAME] [--stop-on-error]
//                 [-r] TABLE...
//   quarvel-print --list-printers
//   quarvel-print --describe[=json|text|markdown|sql-postgresql|sql-sqlite] [--verify] [--password-file FILE]
//                 [--encoding NAME] [-r] TABLE...
//   quarvel-print [--describe] --help | --version
// Both quarvel-print and its printing companion read their arguments with this one parser.

#include <stdexcept>
#include <string>
#include <vector>

namespace cli {

enum class Command { Print, ListPrinters, Describe, PrintHelp, DescribeHelp, Version };

enum class DescribeFormat { Json, Text, Markdown, SqlPostgreSql, SqlSqlite };

// Every member has an initialiser, so that designated initialisers may leave any of them out.
struct DescribeOptions {
    DescribeFormat format = DescribeFormat::Json;
    std::string passwordFile{};         // empty: none
    std::vector<std::string> tables{};  // files and folders
    bool verify = false;                // read the records too (describing alone reads only headers)
    bool recursive = false;             // a folder's sub-folders too
    std::string encoding{};             // of every table's text instead of its own code page; empty: the table's own

    bool operator==(const DescribeOptions&) const = default;
};

struct PrintOptions {
    std::vector<std::string> tables{};  // files and folders
    std::string outputFolder{};         // PDF files go here; empty: the current folder
    std::string printerName{};          // a system printer instead of PDF files; empty: PDF files
    std::string settingsFile{};         // empty: the usual settings file
    std::string passwordFile{};         // empty: none
    bool stopOnError = false;
    bool recursive = false;  // a folder's sub-folders too
    std::string encoding{};  // of every table's text; empty: the settings file's choice, else the table's own

    bool operator==(const PrintOptions&) const = default;
};

struct CommandLine {
    Command command = Command::Print;
    PrintOptions print{};        // for Command::Print
    DescribeOptions describe{};  // for Command::Describe

    bool operator==(const CommandLine&) const = default;
};

// A command line that cannot be run; the message says why.
class UsageError : public std::runtime_error {
  public:
    UsageError(const std::string& message, bool describingForm)
        : std::runtime_error(message), describing(describingForm) {}
    // The command whose help explains the form the user was writing.
    std::string HelpCommand() const { return describing ? "quarvel-print --describe --help" : "quarvel-print --help"; }

  private:
    bool describing;
};

// Parses the arguments without the program name. --help and --version answer whatever else is given
// (an option's value is not taken for them). Throws UsageError.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace cli
