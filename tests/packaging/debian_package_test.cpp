// The Debian package of the release build installs on this machine, runs from /usr/bin and is removed again
// without a trace. It needs root and a package that `cpack` made in the release build (scripts/run-tests
// makes one first); without either it is skipped. A quarvel package that was installed before is left alone.

#include <gtest/gtest.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "program_run.h"

namespace {

using testsupport::EnvironmentWithOwnSettings;
using testsupport::HasProgram;
using testsupport::ProgramRun;
using testsupport::RunProgram;

const QString kPackageName = QStringLiteral("quarvel");

QString ReleasePackage() {
    const QDir folder(QStringLiteral(QUARVEL_PACKAGE_DIR));
    const QStringList packages =
        folder.entryList({kPackageName + QStringLiteral("_" QUARVEL_VERSION "-*.deb")}, QDir::Files, QDir::Time);
    return packages.isEmpty() ? QString() : folder.filePath(packages.first());
}

bool PackageInstalled() {
    const auto query =
        RunProgram(QStringLiteral("dpkg-query"), {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), kPackageName});
    return query.status == 0 && query.out.contains(QStringLiteral("installed")) &&
           !query.out.contains(QStringLiteral("not-installed"));
}

// The files (not folders) a package holds, as absolute paths.
QStringList PackageFiles(const QString& package) {
    const auto contents = RunProgram(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), package});
    QStringList files;
    for (const QString& line : contents.out.split(u'\n', Qt::SkipEmptyParts)) {
        if (!line.startsWith(u'-')) continue;  // regular files only
        const qsizetype path = line.indexOf(QStringLiteral(" ./"));
        if (path >= 0) files.append(line.mid(path + 2));
    }
    return files;
}

// Purges the package when the test leaves, also after a failed check.
class InstalledPackage {
  public:
    explicit InstalledPackage(const QString& package)
        : install(RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--install"), package})) {}
    ~InstalledPackage() { Purge(); }
    InstalledPackage(const InstalledPackage&) = delete;
    InstalledPackage& operator=(const InstalledPackage&) = delete;

    const ProgramRun& Install() const { return install; }
    ProgramRun Purge() {
        if (purged) return {};
        purged = true;
        return RunProgram(QStringLiteral("dpkg"), {QStringLiteral("--purge"), kPackageName});
    }

  private:
    ProgramRun install;
    bool purged = false;
};

QString Sample(const char* name) {
    return QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QString::fromLatin1(name));
}

TEST(DebianPackage, InstallsRunsFromUsrBinAndIsRemovedWithoutATrace) {
    if (geteuid() != 0) GTEST_SKIP() << "installing a package needs root";
    if (!HasProgram(QStringLiteral("dpkg"))) GTEST_SKIP() << "not a Debian system";
    const QString package = ReleasePackage();
    if (package.isEmpty()) GTEST_SKIP() << "no package in " QUARVEL_PACKAGE_DIR " (scripts/run-tests makes one)";
    if (PackageInstalled()) GTEST_SKIP() << "a quarvel package is installed already";
    const QStringList files = PackageFiles(package);
    ASSERT_TRUE(files.contains(QStringLiteral("/usr/bin/quarvel-print"))) << files.join(u'\n').toStdString();

    {
        InstalledPackage installed(package);
        ASSERT_EQ(installed.Install().status, 0) << installed.Install().err.toStdString();
        for (const QString& file : files) EXPECT_TRUE(QFileInfo::exists(file)) << file.toStdString();

        const QTemporaryDir work;
        for (const QString& program : {QStringLiteral("quarvel-print"), QStringLiteral("quarvel")}) {
            const auto version = RunProgram(QStringLiteral("/usr/bin/") + program, {QStringLiteral("--version")},
                                            EnvironmentWithOwnSettings(work.path()));
            EXPECT_EQ(version.status, 0) << version.err.toStdString();
            EXPECT_EQ(version.out, program + QStringLiteral(" " QUARVEL_VERSION "\n"));
        }

        const auto printing = RunProgram(QStringLiteral("/usr/bin/quarvel-print"),
                                         {QStringLiteral("-o"), work.path(), Sample("CUSTOMER.DB")},
                                         EnvironmentWithOwnSettings(work.path()));
        EXPECT_EQ(printing.status, 0) << printing.err.toStdString();
        EXPECT_TRUE(QFileInfo::exists(QDir(work.path()).filePath(QStringLiteral("CUSTOMER.DB.pdf"))));

        const auto purge = installed.Purge();
        EXPECT_EQ(purge.status, 0) << purge.err.toStdString();
    }
    EXPECT_FALSE(PackageInstalled());
    for (const QString& file : files) EXPECT_FALSE(QFileInfo::exists(file)) << file.toStdString();
}

}  // namespace
