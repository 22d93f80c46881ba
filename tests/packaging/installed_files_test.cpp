// A DESTDIR install holds every file that a desktop, a shell and a package manager look for, in the places they
// look, and nothing else; its programs run from there, wherever that is.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "program_run.h"
#include "staged_install.h"

namespace {

using testsupport::EnvironmentWithOwnSettings;
using testsupport::RunProgram;

struct InstalledFile {
    QString path;  // under the DESTDIR folder
    bool program;
};

QList<InstalledFile> ExpectedFiles() {
    QList<InstalledFile> files = {
        {QStringLiteral("usr/bin/quarvel-print"), true},
        {QStringLiteral("usr/libexec/quarvel/quarvel-print-report"), true},
        {QStringLiteral("usr/libexec/quarvel/quarvel-secret-lookup"), true},
        {QStringLiteral("usr/share/man/man1/quarvel-print.1"), false},
        {QStringLiteral("usr/share/bash-completion/completions/quarvel-print"), false},
        {QStringLiteral("usr/share/zsh/vendor-completions/_quarvel-print"), false},
        {QStringLiteral("usr/share/doc/quarvel/LICENSE"), false},
        {QStringLiteral("usr/share/doc/quarvel/README.md"), false},
        {QStringLiteral("usr/share/doc/quarvel/docs/describe.schema.json"), false},
    };
    if (QUARVEL_BUILD_GUI) {
        const QString appId = QStringLiteral(QUARVEL_APP_ID);
        files.append({QStringLiteral("usr/bin/quarvel"), true});
        files.append({QStringLiteral("usr/share/man/man1/quarvel.1"), false});
        files.append({QStringLiteral("usr/share/applications/%1.desktop").arg(appId), false});
        files.append({QStringLiteral("usr/share/metainfo/%1.metainfo.xml").arg(appId), false});
        files.append({QStringLiteral("usr/share/icons/hicolor/scalable/apps/%1.svg").arg(appId), false});
        for (const int size : {16, 24, 32, 48, 64, 128, 256})
            files.append({QStringLiteral("usr/share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(appId), false});
    }
    return files;
}

QString Sample(const char* name) {
    return QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QString::fromLatin1(name));
}

TEST(Installed, EveryFileInItsPlaceAndNothingElse) {
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    QStringList expected;
    for (const InstalledFile& file : ExpectedFiles()) {
        expected.append(file.path);
        const QFileInfo info(QDir(staged.Root()).filePath(file.path));
        EXPECT_EQ(info.isExecutable(), file.program) << file.path.toStdString();
    }
    expected.sort();
    EXPECT_EQ(staged.Files(), expected);
}

TEST(Installed, QuarvelPrintPrintsWithTheCompanionOfItsOwnPrefix) {
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    const QTemporaryDir work;
    const auto run =
        RunProgram(staged.Path(QStringLiteral("bin/quarvel-print")),
                   {QStringLiteral("-o"), work.path(), Sample("CUSTOMER.DB")}, EnvironmentWithOwnSettings(work.path()));
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    EXPECT_TRUE(QFileInfo::exists(QDir(work.path()).filePath(QStringLiteral("CUSTOMER.DB.pdf"))));
}

TEST(Installed, WithoutItsCompanionQuarvelPrintNamesWhereItLookedAndStillDescribes) {
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    ASSERT_TRUE(QFile::remove(staged.Path(QStringLiteral("libexec/quarvel/quarvel-print-report"))));
    const QTemporaryDir work;
    const QString program = staged.Path(QStringLiteral("bin/quarvel-print"));

    const auto printing = RunProgram(program, {QStringLiteral("-o"), work.path(), Sample("CUSTOMER.DB")},
                                     EnvironmentWithOwnSettings(work.path()));
    EXPECT_EQ(printing.status, 1);
    EXPECT_TRUE(printing.err.contains(QStringLiteral("/usr/bin/../libexec/quarvel/quarvel-print-report")))
        << printing.err.toStdString();

    const auto describing = RunProgram(program, {QStringLiteral("--describe"), Sample("CUSTOMER.DB")},
                                       EnvironmentWithOwnSettings(work.path()));
    EXPECT_EQ(describing.status, 0) << describing.err.toStdString();
    EXPECT_TRUE(describing.out.contains(QStringLiteral("CUSTOMER.DB")));
}

}  // namespace
