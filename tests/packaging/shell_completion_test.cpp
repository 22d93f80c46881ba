// The installed shell completion of quarvel-print and its manual page know every option that its help names,
// and bash completes options, forms, folders and table files as a user types them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "bash_completion.h"
#include "program_run.h"
#include "staged_install.h"

namespace {

using testsupport::CompleteInBash;
using testsupport::Completion;
using testsupport::HasBashCompletion;
using testsupport::HasProgram;
using testsupport::RunProgram;

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The candidates, with a failure when bash itself failed.
QSet<QString> Candidates(const QString& completionFile, const QString& line, const QString& folder) {
    const Completion completion = CompleteInBash(completionFile, line, folder);
    EXPECT_TRUE(completion.ran) << completion.errors.toStdString();
    return completion.candidates;
}

// Whether text names the option as a whole, not as the start of a longer one.
bool NamesOption(const QString& text, const QString& option) {
    const QRegularExpression whole(QStringLiteral(R"((?<![\w-])%1(?![\w-]))").arg(QRegularExpression::escape(option)));
    return whole.match(text).hasMatch();
}

// Every long option that quarvel-print's two helps name.
QStringList HelpOptions() {
    QSet<QString> options;
    static const QRegularExpression option(QStringLiteral(R"((?<![\w-])--[a-z][a-z-]*)"));
    for (const QStringList& arguments :
         {QStringList{QStringLiteral("--help")}, QStringList{QStringLiteral("--describe"), QStringLiteral("--help")}}) {
        const auto help = RunProgram(QStringLiteral(QUARVEL_PRINT), arguments);
        EXPECT_EQ(help.status, 0) << help.err.toStdString();
        for (auto match = option.globalMatch(help.out); match.hasNext();) options.insert(match.next().captured());
    }
    QStringList sorted(options.begin(), options.end());
    sorted.sort();
    return sorted;
}

TEST(ShellCompletion, ManualPageAndCompletionsKnowEveryOptionOfTheHelp) {
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    const QStringList options = HelpOptions();
    ASSERT_TRUE(options.contains(QStringLiteral("--describe"))) << options.join(u' ').toStdString();

    const QString manPage = ReadText(staged.Path(QStringLiteral("share/man/man1/quarvel-print.1")));
    const QString zsh = ReadText(staged.Path(QStringLiteral("share/zsh/vendor-completions/_quarvel-print")));
    const QString bashFile = staged.Path(QStringLiteral("share/bash-completion/completions/quarvel-print"));
    const bool hasBashCompletion = HasBashCompletion();
    const QTemporaryDir folder;
    const QSet<QString> bashOptions =
        hasBashCompletion ? Candidates(bashFile, QStringLiteral("quarvel-print --"), folder.path()) : QSet<QString>();
    for (const QString& option : options) {
        SCOPED_TRACE(option.toStdString());
        QString roff = option;
        EXPECT_TRUE(NamesOption(manPage, roff.replace(u'-', QStringLiteral("\\-"))));
        EXPECT_TRUE(NamesOption(zsh, option));
        if (hasBashCompletion) {
            EXPECT_TRUE(bashOptions.contains(option));
        }
    }
}

struct BashCase {
    const char* name;
    QString line;
    QSet<QString> candidates;
};

const BashCase kBashCases[] = {
    {"TablesAndFoldersFirst",
     QStringLiteral("quarvel-print "),
     {QStringLiteral("A.DB"), QStringLiteral("b.dbf"), QStringLiteral("reports")}},
    {"OptionsByPrefix",
     QStringLiteral("quarvel-print --desc"),
     {QStringLiteral("--describe"), QStringLiteral("--describe=")}},
    {"DescribeForms", QStringLiteral("quarvel-print --describe=t"), {QStringLiteral("text")}},
    {"OutputFolderOnly", QStringLiteral("quarvel-print -o "), {QStringLiteral("reports")}},
    {"OutputFolderAfterEquals", QStringLiteral("quarvel-print --output=r"), {QStringLiteral("reports")}},
    {"SettingsAnyFile", QStringLiteral("quarvel-print --settings n"), {QStringLiteral("notes.txt")}},
    {"TablesAfterOptions", QStringLiteral("quarvel-print --stop-on-error A"), {QStringLiteral("A.DB")}},
};

void PrintTo(const BashCase& bashCase, std::ostream* out) {
    *out << bashCase.line.toStdString();
}

class BashCompletion : public testing::TestWithParam<BashCase> {};

TEST_P(BashCompletion, OffersWhatFitsThePlace) {
    if (!HasBashCompletion()) GTEST_SKIP() << "bash-completion is missing (scripts/setup-deps installs it)";
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    const QTemporaryDir folder;
    const QDir here(folder.path());
    for (const char* name : {"A.DB", "b.dbf", "notes.txt"}) {
        QFile file(here.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(here.mkdir(QStringLiteral("reports")));

    const QString bashFile = staged.Path(QStringLiteral("share/bash-completion/completions/quarvel-print"));
    EXPECT_EQ(Candidates(bashFile, GetParam().line, folder.path()), GetParam().candidates);
}

INSTANTIATE_TEST_SUITE_P(Lines, BashCompletion, testing::ValuesIn(kBashCases),
                         [](const auto& testCase) { return std::string(testCase.param.name); });

TEST(ShellCompletion, ZshReadsItsCompletion) {
    if (!HasProgram(QStringLiteral("zsh"))) GTEST_SKIP() << "zsh is missing (scripts/setup-deps installs it)";
    const StagedInstall staged;
    ASSERT_TRUE(staged.Succeeded()) << staged.Log().toStdString();
    const auto run =
        RunProgram(QStringLiteral("zsh"),
                   {QStringLiteral("-n"), staged.Path(QStringLiteral("share/zsh/vendor-completions/_quarvel-print"))});
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
}

}  // namespace
