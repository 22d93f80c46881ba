// quarvel --version, run as users run it: it answers before any window opens, also without a display.

#include <gtest/gtest.h>

#include <QProcess>

#include "quarvel_version.h"

namespace {

TEST(DesktopProgram, VersionNamesTheProgramAndItsVersionWithoutADisplay) {
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* display : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(display));
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(QUARVEL_DESKTOP), {QStringLiteral("--version")});
    ASSERT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0);
    EXPECT_EQ(QString::fromUtf8(process.readAllStandardOutput()),
              QStringLiteral("quarvel %1\n").arg(QString::fromLatin1(kQuarvelVersion)));
    EXPECT_EQ(process.readAllStandardError(), QByteArray());
}

}  // namespace
