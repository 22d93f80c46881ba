// The installed desktop entry, AppStream data and manual pages pass the validators that desktops, software
// centres and man use.

#include <gtest/gtest.h>

#include "program_run.h"
#include "staged_install.h"

namespace {

using testsupport::HasProgram;
using testsupport::RunProgram;

// Where a validator says what it would change, when its status does not show it.
enum class Remarks {
    InStatus,         // warnings fail the run; notes are allowed
    OnEitherStream,   // hints and warnings are printed, the status stays 0
    OnStandardError,  // as above, while standard output carries the checked text itself
};

struct Validation {
    const char* name;
    bool desktopOnly;  // installed with the desktop program only
    QString tool;
    QStringList arguments;  // the file to check follows them
    QString file;           // under the prefix
    Remarks remarks;
};

const QStringList kManWarnings = {QStringLiteral("--warnings"), QStringLiteral("-E"), QStringLiteral("UTF-8"),
                                  QStringLiteral("-l")};

const Validation kValidations[] = {
    {"DesktopEntry",
     true,
     QStringLiteral("desktop-file-validate"),
     {},
     QStringLiteral("share/applications/" QUARVEL_APP_ID ".desktop"),
     Remarks::OnEitherStream},
    {"AppStreamData",
     true,
     QStringLiteral("appstreamcli"),
     {QStringLiteral("validate"), QStringLiteral("--no-net")},
     QStringLiteral("share/metainfo/" QUARVEL_APP_ID ".metainfo.xml"),
     Remarks::InStatus},
    {"QuarvelManPage", true, QStringLiteral("man"), kManWarnings, QStringLiteral("share/man/man1/quarvel.1"),
     Remarks::OnStandardError},
    {"QuarvelPrintManPage", false, QStringLiteral("man"), kManWarnings,
     QStringLiteral("share/man/man1/quarvel-print.1"), Remarks::OnStandardError},
};

void PrintTo(const Validation& validation, std::ostream* out) {
    *out << validation.file.toStdString();
}

class InstalledText : public testing::TestWithParam<Validation> {};

TEST_P(InstalledText, PassesItsValidator) {
    const Validation& validation = GetParam();
    if (validation.desktopOnly && !QUARVEL_BUILD_GUI) GTEST_SKIP() << "the desktop program is not built";
    if (!HasProgram(validation.tool))
        GTEST_SKIP() << validation.tool.toStdString() << " is missing (scripts/setup-deps installs it)";
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();

    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    const auto run =
        RunProgram(validation.tool, validation.arguments + QStringList{staged.Path(validation.file)}, environment);
    EXPECT_EQ(run.status, 0) << run.out.toStdString() << run.err.toStdString();
    if (validation.remarks == Remarks::OnEitherStream) {
        EXPECT_TRUE(run.out.isEmpty()) << run.out.toStdString();
    }
    if (validation.remarks != Remarks::InStatus) {
        EXPECT_TRUE(run.err.isEmpty()) << run.err.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Validators, InstalledText, testing::ValuesIn(kValidations),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

}  // namespace
