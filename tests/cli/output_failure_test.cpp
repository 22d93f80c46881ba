// quarvel-print run as users run it, its standard output a full disk (/dev/full): whatever it was to write
// there, the run fails with status 1 and says so on standard error.

#include <gtest/gtest.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(OutputFailure, StandardOutputThatCannotBeWrittenFailsTheRun) {
    const QString table = QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QStringLiteral("CUSTOMER.DB"));
    const QList<QStringList> commands = {
        {QStringLiteral("--describe"), table},
        {QStringLiteral("--describe=text"), table},
        {QStringLiteral("--describe"), QStringLiteral("--help")},
        {QStringLiteral("--help")},
    };
    for (const QStringList& arguments : commands) {
        SCOPED_TRACE(arguments.join(QLatin1Char(' ')).toStdString());
        const QTemporaryDir config;
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QUARVEL_SETTINGS"), config.filePath(QStringLiteral("QUARVL13.INI")));
        process.setProcessEnvironment(environment);
        process.setStandardOutputFile(QStringLiteral("/dev/full"));
        process.start(QStringLiteral(QUARVEL_PRINT), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().contains("cannot write"));
    }
}

}  // namespace
