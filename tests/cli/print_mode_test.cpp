// quarvel-print's print mode, run as the user runs it: the program starts its companion, which writes one
// PDF per table, names each failure with its table and ends with status 1 when any failed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

namespace {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

ProgramRun QuarvelPrint(const QStringList& arguments, const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // The run writes its settings back; never into the user's own file.
    const QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUARVEL_SETTINGS"), config.filePath(QStringLiteral("QUARVL13.INI")));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUARVEL_PRINT), arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

QString Sample(const char* name) {
    return QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QString::fromLatin1(name));
}

QStringList Pdfs(const QString& folder) {
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

TEST(PrintMode, OnePdfPerTableAndAFailureNamedWithItsTable) {
    QTemporaryDir out;
    const QString missing = QDir(out.path()).filePath(QStringLiteral("MISSING.DB"));
    const ProgramRun run =
        QuarvelPrint({QStringLiteral("-o"), out.path(), Sample("CUSTOMER.DB"), missing, Sample("PRODUCTS.DBF")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Pdfs(out.path()), (QStringList{QStringLiteral("CUSTOMER.DB.pdf"), QStringLiteral("PRODUCTS.DBF.pdf")}));
    // One line, without the message's CR LF, and no progress lines when standard error is not a terminal.
    EXPECT_TRUE(run.err.startsWith(QStringLiteral("quarvel-print: %1: Error opening table to print! (").arg(missing)))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
    EXPECT_FALSE(run.err.contains(u'\r'));
    EXPECT_TRUE(run.out.isEmpty());
}

TEST(PrintMode, StopOnErrorEndsAtTheFirstFailure) {
    QTemporaryDir out;
    const ProgramRun run = QuarvelPrint({QStringLiteral("--stop-on-error"), QStringLiteral("-o"), out.path(),
                                         QStringLiteral("/nonexistent/A.DB"), Sample("CUSTOMER.DB")});
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(Pdfs(out.path()).isEmpty());
}

TEST(PrintMode, CurrentFolderByDefaultAndStatusZeroWhenAllPrint) {
    QTemporaryDir here;
    const ProgramRun run = QuarvelPrint({Sample("ORDERS.DB"), Sample("CONTACTS.DBF")}, here.path());
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Pdfs(here.path()), (QStringList{QStringLiteral("CONTACTS.DBF.pdf"), QStringLiteral("ORDERS.DB.pdf")}));
    EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
}

TEST(PrintMode, SettingsFileDecidesTheOptions) {
    QTemporaryDir work;
    const QString ini = QDir(work.path()).filePath(QStringLiteral("mine.ini"));
    QFile file(ini);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[Options]\nOffsetFirstField=100\n");
    file.close();
    const ProgramRun run =
        QuarvelPrint({QStringLiteral("--settings"), ini, QStringLiteral("-o"), work.path(), Sample("CONTACTS.DBF")});
    ASSERT_EQ(run.status, 0) << run.err.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QDir(work.path()).filePath(QStringLiteral("CONTACTS.DBF.pdf")), QStringLiteral("-")});
    ASSERT_TRUE(pdftotext.waitForFinished());
    const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QStringLiteral("100"))) << text.toStdString();
}

TEST(PrintMode, ATableNeverReplacesTheReportOfAnotherOfTheSameName) {
    QTemporaryDir work;
    const QString copyFolder = QDir(work.path()).filePath(QStringLiteral("copy"));
    ASSERT_TRUE(QDir().mkpath(copyFolder));
    const QString copy = QDir(copyFolder).filePath(QStringLiteral("CONTACTS.DBF"));
    ASSERT_TRUE(QFile::copy(Sample("CONTACTS.DBF"), copy));
    const QString out = QDir(work.path()).filePath(QStringLiteral("out"));
    const ProgramRun run =
        QuarvelPrint({QStringLiteral("-o"), out, Sample("CONTACTS.DBF"), copy, Sample("CONTACTS.DBF")});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Pdfs(out), QStringList{QStringLiteral("CONTACTS.DBF.pdf")});
    EXPECT_TRUE(run.err.startsWith(
        QStringLiteral("quarvel-print: %1: its report would replace that of %2").arg(copy, Sample("CONTACTS.DBF"))))
        << run.err.toStdString();
    EXPECT_EQ(run.err.count(u'\n'), 1);
}

struct UsageCase {
    const char* name;
    QStringList arguments;
    int status;
    const char* expected;  // in standard output for status 0, else in standard error
};

void PrintTo(const UsageCase& c, std::ostream* os) {
    *os << c.name;
}

class Usage : public ::testing::TestWithParam<UsageCase> {};

TEST_P(Usage, ExplainsOrRefuses) {
    const ProgramRun run = QuarvelPrint(GetParam().arguments);
    EXPECT_EQ(run.status, GetParam().status);
    const QString& stream = GetParam().status == 0 ? run.out : run.err;
    EXPECT_TRUE(stream.contains(QString::fromUtf8(GetParam().expected))) << stream.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    CommandLine, Usage,
    ::testing::Values(
        UsageCase{"Help", {QStringLiteral("--help")}, 0, "--stop-on-error"},
        UsageCase{"DescribeHelp", {QStringLiteral("--describe"), QStringLiteral("--help")}, 0, "--describe=text"},
        UsageCase{"NoTable", {}, 2, "no table given"},
        UsageCase{"PdfAndPrinter",
                  {QStringLiteral("-o"), QStringLiteral("x"), QStringLiteral("-P"), QStringLiteral("y"),
                   QStringLiteral("T.DB")},
                  2,
                  "exclude each other"},
        UsageCase{"UnknownOption", {QStringLiteral("--bogus"), QStringLiteral("T.DB")}, 2, "bogus"},
        UsageCase{"UnknownPrinter",
                  {QStringLiteral("-P"), QStringLiteral("no-such-printer-quarvel"), QStringLiteral("T.DB")},
                  1,
                  "no printer named"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
