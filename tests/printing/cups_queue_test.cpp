// quarvel-print on a real CUPS queue: a private CUPS server with a cups-pdf queue lists it, takes the job, and
// the job's output holds the report; bash completes -P with it. Without any printer, --list-printers says so
// on standard error.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "bash_completion.h"
#include "private_cups_server.h"
#include "program_run.h"

namespace {

using testsupport::RunProgram;

const QString kQueue = QStringLiteral("QuarvelReports");

QString Sample(const char* name) {
    return QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QString::fromLatin1(name));
}

QProcessEnvironment WithOwnSettings(QProcessEnvironment environment, const QTemporaryDir& folder) {
    environment.insert(QStringLiteral("QUARVEL_SETTINGS"), folder.filePath(QStringLiteral("QUARVL13.INI")));
    return environment;
}

TEST(CupsQueue, WithoutAnyPrinterTheListSaysSoOnStandardError) {
    const QTemporaryDir work;
    QProcessEnvironment environment = WithOwnSettings(QProcessEnvironment::systemEnvironment(), work);
    // A server that is not there has no printers, as a machine without CUPS.
    environment.insert(QStringLiteral("CUPS_SERVER"), work.filePath(QStringLiteral("no-cups.sock")));
    const auto list = RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("--list-printers")}, environment);
    EXPECT_EQ(list.status, 0);
    EXPECT_TRUE(list.out.isEmpty()) << list.out.toStdString();
    EXPECT_EQ(list.err, QStringLiteral("quarvel-print: there is no printer\n"));
}

TEST(CupsQueue, ListsTheQueueAndItsJobHoldsTheReport) {
    const QString unavailable = PrivateCupsServer::Unavailable();
    if (!unavailable.isEmpty()) GTEST_SKIP() << unavailable.toStdString();
    const PrivateCupsServer cups;
    ASSERT_TRUE(cups.Running()) << cups.Log().toStdString();
    const QTemporaryDir work;
    const QProcessEnvironment environment = WithOwnSettings(cups.ClientEnvironment(), work);

    const auto empty = RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("--list-printers")}, environment);
    EXPECT_TRUE(empty.out.isEmpty()) << empty.out.toStdString();
    EXPECT_TRUE(empty.err.contains(QStringLiteral("there is no printer"))) << empty.err.toStdString();

    const auto added = cups.AddPdfQueue(kQueue);
    ASSERT_EQ(added.status, 0) << added.err.toStdString() << cups.Log().toStdString();
    const auto list = RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("--list-printers")}, environment);
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    EXPECT_EQ(list.out, kQueue + QStringLiteral(" (default)\n"));
    EXPECT_TRUE(list.err.isEmpty()) << list.err.toStdString();
    if (testsupport::HasBashCompletion()) {
        // bash offers the server's queues after -P, from the quarvel-print that is on the PATH.
        QProcessEnvironment withProgram = environment;
        withProgram.insert(QStringLiteral("PATH"), QFileInfo(QStringLiteral(QUARVEL_PRINT)).path() + u':' +
                                                       environment.value(QStringLiteral("PATH")));
        const auto completion = testsupport::CompleteInBash(
            QStringLiteral(QUARVEL_BASH_COMPLETION), QStringLiteral("quarvel-print -P Q"), work.path(), withProgram);
        EXPECT_EQ(QStringList(completion.candidates.values()).join(u' ').toStdString(), kQueue.toStdString())
            << completion.errors.toStdString();
    }

    const auto printed =
        RunProgram(QStringLiteral(QUARVEL_PRINT), {QStringLiteral("-P"), kQueue, Sample("CUSTOMER.DB")}, environment);
    ASSERT_EQ(printed.status, 0) << printed.err.toStdString();
    const QStringList pdfs = cups.FinishedPdfs();
    ASSERT_EQ(pdfs.size(), 1) << cups.Log().toStdString();
    const auto text = RunProgram(QStringLiteral("pdftotext"), {pdfs.first(), QStringLiteral("-")});
    ASSERT_EQ(text.status, 0) << text.err.toStdString();
    for (const QString& expected : {QStringLiteral("CUSTOMER.DB"), QStringLiteral("Cust No"), QStringLiteral("Street"),
                                    QStringLiteral("Credit Limit"), QStringLiteral("Last Order")})
        EXPECT_TRUE(text.out.contains(expected)) << expected.toStdString() << " is not in\n" << text.out.toStdString();
}

}  // namespace
