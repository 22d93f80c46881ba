// quarvel-print's one parser: what each command line asks for, and what it refuses and why.

#include <gtest/gtest.h>

#include <ostream>

#include "cli/command_line.h"

namespace cli {

void PrintTo(const CommandLine& c, std::ostream* os) {
    *os << "command " << static_cast<int>(c.command) << ", print {out '" << c.print.outputFolder << "', printer '"
        << c.print.printerName << "', settings '" << c.print.settingsFile << "', passwords '" << c.print.passwordFile
        << "', stop " << c.print.stopOnError << ", recursive " << c.print.recursive << ", encoding '"
        << c.print.encoding << "', " << c.print.tables.size() << " tables}, describe {format "
        << static_cast<int>(c.describe.format) << ", passwords '" << c.describe.passwordFile << "', verify "
        << c.describe.verify << ", recursive " << c.describe.recursive << ", encoding '" << c.describe.encoding << "', "
        << c.describe.tables.size() << " tables}";
}

}  // namespace cli

namespace {

using cli::Command;
using cli::CommandLine;
using cli::DescribeFormat;
using cli::DescribeOptions;
using cli::PrintOptions;

struct ParseCase {
    const char* name;
    std::vector<std::string> args;
    CommandLine expected;
};

void PrintTo(const ParseCase& c, std::ostream* os) {
    *os << c.name;
}

class Parse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(Parse, ReadsWhatTheCommandLineAsks) {
    EXPECT_EQ(cli::ParseCommandLine(GetParam().args), GetParam().expected);
}

CommandLine Printing(PrintOptions options) {
    return {.command = Command::Print, .print = std::move(options)};
}

CommandLine Describing(DescribeOptions options) {
    return {.command = Command::Describe, .describe = std::move(options)};
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Parse,
    ::testing::Values(
        ParseCase{"TablesAlonePrintToPdfFiles", {"a.db", "b.dbf"}, Printing({.tables = {"a.db", "b.dbf"}})},
        ParseCase{"EveryPrintOption",
                  {"-o", "out", "--settings=s.ini", "a.db", "--password-file", "p.txt", "--stop-on-error"},
                  Printing({.tables = {"a.db"},
                            .outputFolder = "out",
                            .settingsFile = "s.ini",
                            .passwordFile = "p.txt",
                            .stopOnError = true})},
        ParseCase{"LongFormsTakeTheirValueAfterAnEqualsSignAndTheLastOneWins",
                  {"--output=x", "-o", "y", "--settings=s.ini", "a.db"},
                  Printing({.tables = {"a.db"}, .outputFolder = "y", .settingsFile = "s.ini"})},
        ParseCase{
            "APrinterInsteadOfPdfFiles", {"a.db", "--printer=lp"}, Printing({.tables = {"a.db"}, .printerName = "lp"})},
        ParseCase{"AValueIsNeverReadAsAnOption",
                  {"-P", "--help", "--settings", "--version", "a.db"},
                  Printing({.tables = {"a.db"}, .printerName = "--help", .settingsFile = "--version"})},
        ParseCase{"DoubleDashEndsTheOptions", {"--", "--describe", "-o"}, Printing({.tables = {"--describe", "-o"}})},
        ParseCase{
            "ListPrintersNeedsNoTable", {"--list-printers", "--settings", "s.ini"}, {.command = Command::ListPrinters}},
        ParseCase{"DescribeAnywhereOnTheLine",
                  {"x.db", "--describe=json"},
                  Describing({.format = DescribeFormat::Json, .tables = {"x.db"}})},
        ParseCase{"DescribeTextWithPasswordsAndTablesAfterDoubleDash",
                  {"--describe=text", "a.db", "--password-file", "p.txt", "--", "-b.db"},
                  Describing({.format = DescribeFormat::Text, .passwordFile = "p.txt", .tables = {"a.db", "-b.db"}})},
        ParseCase{"DescribeSqlForPostgreSql",
                  {"--describe=sql-postgresql", "a.db", "b.dbf"},
                  Describing({.format = DescribeFormat::SqlPostgreSql, .tables = {"a.db", "b.dbf"}})},
        ParseCase{"DescribeSqlForSqlite",
                  {"a.db", "--describe=sql-sqlite"},
                  Describing({.format = DescribeFormat::SqlSqlite, .tables = {"a.db"}})},
        ParseCase{"DescribeJsonIsTheDefault",
                  {"--describe", "--password-file=q", "--verify", "-", "x.db"},
                  Describing({.passwordFile = "q", .tables = {"-", "x.db"}, .verify = true})},
        ParseCase{"FoldersWithTheirSubfoldersWhenPrinting",
                  {"-r", "data", "-o", "out"},
                  Printing({.tables = {"data"}, .outputFolder = "out", .recursive = true})},
        ParseCase{"MarkdownOfFoldersWithTheirSubfolders",
                  {"--recursive", "data", "--describe=markdown"},
                  Describing({.format = DescribeFormat::Markdown, .tables = {"data"}, .recursive = true})},
        ParseCase{"EncodingByIconvName",
                  {"--describe", "--encoding", "BIG5", "x.db"},
                  Describing({.tables = {"x.db"}, .encoding = "BIG5"})},
        ParseCase{
            "EncodingByCodePageNumber", {"--encoding=936", "a.db"}, Printing({.tables = {"a.db"}, .encoding = "936"})},
        ParseCase{"Help", {"a.db", "-h"}, {.command = Command::PrintHelp}},
        ParseCase{"DescribeHelp", {"--help", "--describe=text"}, {.command = Command::DescribeHelp}},
        ParseCase{"HelpAnswersAWrongCommandLine",
                  {"--bogus", "--describe=xml", "--help"},
                  {.command = Command::DescribeHelp}},
        ParseCase{"Version", {"--describe", "--version", "a.db"}, {.command = Command::Version}},
        ParseCase{"TheFirstOfHelpAndVersionWins", {"--version", "--help"}, {.command = Command::Version}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

struct RefusedCase {
    const char* name;
    std::vector<std::string> args;
    const char* reason;       // a part of the message
    const char* helpCommand;  // the help the message points to
};

void PrintTo(const RefusedCase& c, std::ostream* os) {
    *os << c.name;
}

class Refuse : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Refuse, SaysWhyAndWhichHelpExplains) {
    try {
        cli::ParseCommandLine(GetParam().args);
        ADD_FAILURE() << "accepted";
    } catch (const cli::UsageError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().reason), std::string::npos) << error.what();
        EXPECT_EQ(error.HelpCommand(), GetParam().helpCommand);
    }
}

constexpr const char* kPrintHelp = "quarvel-print --help";
constexpr const char* kDescribeHelp = "quarvel-print --describe --help";

INSTANTIATE_TEST_SUITE_P(
    CommandLines, Refuse,
    ::testing::Values(
        RefusedCase{"NoTable", {}, "no table given", kPrintHelp},
        RefusedCase{"DescribeNoTable", {"--describe"}, "no table given", kDescribeHelp},
        RefusedCase{"UnknownDescribeForm", {"--describe=xml", "a.db"}, "unknown describe format 'xml'", kDescribeHelp},
        RefusedCase{"SqlNeedsItsDatabase",
                    {"--describe=sql", "a.db"},
                    "(json, text, markdown, sql-postgresql or sql-sqlite)",
                    kDescribeHelp},
        RefusedCase{"EmptyDescribeForm", {"--describe=", "a.db"}, "unknown describe format ''", kDescribeHelp},
        RefusedCase{"PasswordOnTheCommandLine",
                    {"--describe", "--password", "secret", "a.db"},
                    "passwords are not taken on the command line",
                    kDescribeHelp},
        RefusedCase{"PasswordOnTheCommandLineWithEquals",
                    {"--password=secret", "a.db"},
                    "passwords are not taken on the command line",
                    kPrintHelp},
        RefusedCase{"PasswordFileWithoutItsName",
                    {"--describe", "a.db", "--password-file"},
                    "option '--password-file' needs a value",
                    kDescribeHelp},
        RefusedCase{"UnknownEncoding",
                    {"--describe", "--encoding=klingon", "a.db"},
                    "unknown encoding 'klingon'",
                    kDescribeHelp},
        RefusedCase{"CodePageNobodyConverts", {"--encoding", "99999", "a.db"}, "unknown encoding '99999'", kPrintHelp},
        RefusedCase{"EncodingWithoutItsName", {"a.db", "--encoding"}, "option '--encoding' needs a value", kPrintHelp},
        RefusedCase{"OutputWithoutItsFolder", {"a.db", "-o"}, "option '-o' needs a value", kPrintHelp},
        RefusedCase{
            "UnknownLongOption", {"--describe", "--colour", "a.db"}, "unknown option '--colour'", kDescribeHelp},
        RefusedCase{"UnknownShortOption", {"-x", "a.db"}, "unknown option '-x'", kPrintHelp},
        RefusedCase{"ShortOptionWithAttachedValue", {"-oout", "a.db"}, "unknown option '-oout'", kPrintHelp},
        RefusedCase{
            "SwitchWithAValue", {"--stop-on-error=yes", "a.db"}, "option '--stop-on-error' takes no value", kPrintHelp},
        RefusedCase{"PdfFilesAndAPrinter", {"-o", "x", "-P", "y", "a.db"}, "-o and -P exclude each other", kPrintHelp},
        RefusedCase{"PrintOptionWhenDescribing",
                    {"--describe", "--list-printers"},
                    "option '--list-printers' does not go with --describe",
                    kDescribeHelp},
        RefusedCase{"DescribeOptionWhenPrinting",
                    {"--verify", "a.db"},
                    "option '--verify' goes with --describe only",
                    kPrintHelp}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
