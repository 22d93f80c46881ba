// The installed shell completion of quarvel-print and its manual page know every option that its help names,
// and bash completes options, forms, folders and table files as a user types them.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>

#include "program_run.h"
#include "staged_install.h"

namespace {

using testsupport::HasProgram;
using testsupport::RunProgram;

const QString kBashCompletionLibrary = QStringLiteral("/usr/share/bash-completion/bash_completion");

// Loads bash-completion and the completion file ($1), then completes the line $2 split into the words that
// follow, as bash does at the end of the line, and prints the candidates one a line.
const QString kCompleteInBash = QStringLiteral(R"sh(
source "$0"
source "$1"
COMP_LINE=$2
shift 2
COMP_WORDS=("$@")
COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
COMP_POINT=${#COMP_LINE}
completer=$(complete -p quarvel-print | sed -E 's/.* -F ([^ ]+) .*/\1/')
"$completer" quarvel-print "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
printf '%s\n' "${COMPREPLY[@]}"
)sh");

QString ReadText(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The words bash makes of a command line: split at blanks, and at '=' as a word of its own.
QStringList BashWords(const QString& line) {
    QStringList words;
    for (const QString& blankSeparated : line.split(u' ')) {
        const QStringList parts = blankSeparated.split(u'=');
        for (qsizetype i = 0; i < parts.size(); ++i) {
            if (i > 0) words.append(QStringLiteral("="));
            if (i == 0 || !parts[i].isEmpty() || i == parts.size() - 1) words.append(parts[i]);
        }
    }
    return words;
}

QSet<QString> CompleteInBash(const QString& completionFile, const QString& line, const QString& folder) {
    const auto run =
        RunProgram(QStringLiteral("bash"),
                   QStringList{QStringLiteral("-c"), kCompleteInBash, kBashCompletionLibrary, completionFile, line} +
                       BashWords(line),
                   QProcessEnvironment::systemEnvironment(), folder);
    EXPECT_EQ(run.status, 0) << run.err.toStdString();
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    return QSet<QString>(lines.begin(), lines.end());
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
    const bool hasBashCompletion = QFile::exists(kBashCompletionLibrary);
    const QTemporaryDir folder;
    const QSet<QString> bashOptions = hasBashCompletion
                                          ? CompleteInBash(bashFile, QStringLiteral("quarvel-print --"), folder.path())
                                          : QSet<QString>();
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
    if (!HasProgram(QStringLiteral("bash")) || !QFile::exists(kBashCompletionLibrary))
        GTEST_SKIP() << "bash-completion is missing (scripts/setup-deps installs it)";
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
    EXPECT_EQ(CompleteInBash(bashFile, GetParam().line, folder.path()), GetParam().candidates);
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
