// quarvel-print run as users run it, describing and printing alike: each command line ends with its exit
// status, and what it says goes to the stream it belongs on (help and descriptions on standard output,
// every error on standard error).

#include <gtest/gtest.h>

#include <QStringList>

#include "program_run.h"
#include "quarvel_version.h"

namespace {

using clitest::ProgramRun;
using clitest::QuarvelPrint;
using clitest::Sample;

struct CommandCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* out;  // a part of standard output; empty: nothing may be written there
    const char* err;  // the same for standard error
};

void PrintTo(const CommandCase& c, std::ostream* os) {
    *os << c.name;
}

void ExpectStream(const QString& stream, const char* expected, const char* streamName) {
    SCOPED_TRACE(streamName);
    if (*expected == '\0')
        EXPECT_TRUE(stream.isEmpty()) << stream.toStdString();
    else
        EXPECT_TRUE(stream.contains(QString::fromUtf8(expected))) << stream.toStdString();
}

class CommandLine : public ::testing::TestWithParam<CommandCase> {};

TEST_P(CommandLine, EndsWithItsStatusAndSpeaksOnTheRightStream) {
    const ProgramRun run = QuarvelPrint(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    ExpectStream(run.out, GetParam().out, "standard output");
    ExpectStream(run.err, GetParam().err, "standard error");
}

const QString kMissingPasswords = QStringLiteral("/nonexistent/passwords.txt");
const QString kMissingTable = QStringLiteral("/nonexistent/MISSING.DB");

INSTANTIATE_TEST_SUITE_P(
    Statuses, CommandLine,
    ::testing::Values(
        CommandCase{"Help", {QStringLiteral("--help")}, 0, "--stop-on-error", ""},
        CommandCase{"HelpNamesTheExitStatuses",
                    {QStringLiteral("-h")},
                    0,
                    "  2  the command line is wrong, or the password file cannot be read",
                    ""},
        CommandCase{"DescribeHelp", {QStringLiteral("--describe"), QStringLiteral("--help")}, 0, "--describe=text", ""},
        CommandCase{"DescribeHelpNamesTheExitStatuses",
                    {QStringLiteral("--describe=text"), QStringLiteral("-h")},
                    0,
                    "  1  a table could not be described, or the output could not be written",
                    ""},
        CommandCase{"HelpAnswersAWrongCommandLine",
                    {QStringLiteral("--bogus"), QStringLiteral("--help")},
                    0,
                    "Usage: quarvel-print [OPTION]... TABLE...",
                    ""},
        CommandCase{"NoTable", {}, 2, "", "no table given"},
        CommandCase{"DescribeNoTable", {QStringLiteral("--describe")}, 2, "", "no table given"},
        CommandCase{"PdfAndPrinter",
                    {QStringLiteral("-o"), QStringLiteral("x"), QStringLiteral("-P"), QStringLiteral("y"),
                     QStringLiteral("T.DB")},
                    2,
                    "",
                    "exclude each other"},
        CommandCase{"UnknownOption",
                    {QStringLiteral("--bogus"), QStringLiteral("T.DB")},
                    2,
                    "",
                    "unknown option '--bogus'\nTry 'quarvel-print --help'."},
        CommandCase{"DescribeUnknownOption",
                    {QStringLiteral("--describe"), QStringLiteral("--bogus"), QStringLiteral("T.DB")},
                    2,
                    "",
                    "unknown option '--bogus'\nTry 'quarvel-print --describe --help'."},
        CommandCase{"DescribeWithAPrintOption",
                    {QStringLiteral("--describe"), QStringLiteral("-o"), QStringLiteral("x"), QStringLiteral("T.DB")},
                    2,
                    "",
                    "option '-o' does not go with --describe"},
        CommandCase{"VerifyWithoutDescribe",
                    {QStringLiteral("--verify"), QStringLiteral("T.DB")},
                    2,
                    "",
                    "option '--verify' goes with --describe only"},
        CommandCase{"PasswordOnTheCommandLine",
                    {QStringLiteral("--password=secret"), QStringLiteral("T.DB")},
                    2,
                    "",
                    "passwords are not taken on the command line"},
        CommandCase{"UnreadablePasswordFile",
                    {QStringLiteral("--password-file"), kMissingPasswords, Sample("CUSTOMER.DB")},
                    2,
                    "",
                    "cannot read the password file /nonexistent/passwords.txt"},
        CommandCase{
            "DescribeUnreadablePasswordFile",
            {QStringLiteral("--describe"), QStringLiteral("--password-file"), kMissingPasswords, Sample("CUSTOMER.DB")},
            2,
            "",
            "cannot read the password file /nonexistent/passwords.txt"},
        CommandCase{"UnknownPrinter",
                    {QStringLiteral("-P"), QStringLiteral("no-such-printer-quarvel"), QStringLiteral("T.DB")},
                    1,
                    "",
                    "no printer named"},
        CommandCase{"DescribeUnreadableTable",
                    {QStringLiteral("--describe"), Sample("CUSTOMER.DB"), kMissingTable},
                    1,
                    "\"error\": \"MISSING.DB: cannot open the file",
                    "quarvel-print: /nonexistent/MISSING.DB: MISSING.DB: cannot open the file"},
        CommandCase{"DescribeTextUnreadableTable",
                    {QStringLiteral("--describe=text"), kMissingTable},
                    1,
                    "MISSING.DB: cannot open the file",
                    "quarvel-print: /nonexistent/MISSING.DB: MISSING.DB: cannot open the file"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Version, BothFormsNameTheProgramAndItsVersion) {
    for (const QStringList& arguments : {QStringList{QStringLiteral("--version")},
                                         QStringList{QStringLiteral("--describe"), QStringLiteral("--version")}}) {
        SCOPED_TRACE(arguments.join(u' ').toStdString());
        const ProgramRun run = QuarvelPrint(arguments);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, QStringLiteral("quarvel-print %1\n").arg(QString::fromLatin1(kQuarvelVersion)));
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

}  // namespace
