// quarvel-print's print mode, run as the user runs it: the program starts its companion, which writes one
// PDF per table, names each failure with its table and ends with status 1 when any failed.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <string>

#include "program_run.h"

namespace {

using clitest::ProgramRun;
using clitest::QuarvelPrint;
using clitest::Sample;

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

// The run writes two options back to the settings file; a file it cannot write fails no table.
TEST(PrintMode, ASettingsFileThatCannotBeWrittenFailsNoTable) {
    QTemporaryDir work;
    const QString notAFolder = QDir(work.path()).filePath(QStringLiteral("not-a-folder"));
    QFile file(notAFolder);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const ProgramRun run =
        QuarvelPrint({QStringLiteral("--settings"), notAFolder + QStringLiteral("/QUARVL13.INI"), QStringLiteral("-o"),
                      work.path(), Sample("CONTACTS.DBF"), Sample("ORDERS.DB")});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_EQ(Pdfs(work.path()), (QStringList{QStringLiteral("CONTACTS.DBF.pdf"), QStringLiteral("ORDERS.DB.pdf")}));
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

// Tables of one name from different folders each keep their report, in the structure of the folders given.
TEST(PrintMode, FoldersKeepTheirStructureUnderTheOutputFolder) {
    QTemporaryDir work;
    const QDir root(work.path());
    for (const char* folder : {"x/data", "y/data/deep", "empty"}) ASSERT_TRUE(root.mkpath(QString::fromLatin1(folder)));
    ASSERT_TRUE(QFile::copy(Sample("CONTACTS.DBF"), root.filePath(QStringLiteral("x/data/CONTACTS.DBF"))));
    ASSERT_TRUE(QFile::copy(Sample("CONTACTS.DBF"), root.filePath(QStringLiteral("y/data/contacts.dbf"))));
    ASSERT_TRUE(QFile::copy(Sample("CONTACTS.DBF"), root.filePath(QStringLiteral("y/data/deep/CONTACTS.DBF"))));
    const QString out = root.filePath(QStringLiteral("out"));
    const ProgramRun run =
        QuarvelPrint({QStringLiteral("-r"), QStringLiteral("-o"), out, root.filePath(QStringLiteral("x/data")),
                      root.filePath(QStringLiteral("y/data")), root.filePath(QStringLiteral("empty"))});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, QStringLiteral("quarvel-print: %1: no Paradox or dBASE table in this folder or below\n")
                           .arg(root.filePath(QStringLiteral("empty"))));
    EXPECT_EQ(Pdfs(QDir(out).filePath(QStringLiteral("x/data"))), QStringList{QStringLiteral("CONTACTS.DBF.pdf")});
    EXPECT_EQ(Pdfs(QDir(out).filePath(QStringLiteral("y/data"))), QStringList{QStringLiteral("contacts.dbf.pdf")});
    EXPECT_EQ(Pdfs(QDir(out).filePath(QStringLiteral("y/data/deep"))), QStringList{QStringLiteral("CONTACTS.DBF.pdf")});
}

// A named pipe is refused at once with what it is; a table whose name is not UTF-8 (Latin-1 "K\xfcche.dbf") is
// printed to a PDF file of its shown name. The shell passes the Latin-1 byte, which a QString cannot carry.
TEST(PrintMode, APipeIsRefusedAndATableNamedInLatin1Prints) {
    QTemporaryDir here;
    const std::string folder = QFile::encodeName(here.path()).toStdString();
    ASSERT_TRUE(QFile::copy(Sample("CONTACTS.DBF"), here.filePath(QStringLiteral("copy"))));
    ASSERT_EQ(std::rename((folder + "/copy").c_str(), (folder + "/K\xFC" + "che.dbf").c_str()), 0);
    ASSERT_EQ(::mkfifo((folder + "/PIPE.DBF").c_str(), 0600), 0);
    const ProgramRun run = clitest::RunProgram(
        QStringLiteral("/bin/sh"),
        {QStringLiteral("-c"), QStringLiteral("exec \"$0\" K*che.dbf PIPE.DBF"), QStringLiteral(QUARVEL_PRINT)},
        here.path());
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(Pdfs(here.path()), QStringList{QStringLiteral("K\\xFCche.dbf.pdf")});
    EXPECT_EQ(run.err, QStringLiteral("quarvel-print: PIPE.DBF: Error opening table to print! (PIPE.DBF: is a named "
                                      "pipe, not a regular file)\n"));
}

}  // namespace
