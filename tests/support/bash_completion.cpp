#include "bash_completion.h"

#include <QFile>
#include <QStringList>

#include "program_run.h"

namespace testsupport {
namespace {

const QString kBashCompletionLibrary = QStringLiteral("/usr/share/bash-completion/bash_completion");

// Loads bash-completion ($0) and the completion file ($1), then completes the line $2 split into the words
// that follow, at the end of the line, and prints the candidates one a line.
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

}  // namespace

bool HasBashCompletion() {
    return HasProgram(QStringLiteral("bash")) && QFile::exists(kBashCompletionLibrary);
}

Completion CompleteInBash(const QString& completionFile, const QString& line, const QString& folder,
                          const QProcessEnvironment& environment) {
    const ProgramRun run =
        RunProgram(QStringLiteral("bash"),
                   QStringList{QStringLiteral("-c"), kCompleteInBash, kBashCompletionLibrary, completionFile, line} +
                       BashWords(line),
                   environment, folder);
    const QStringList lines = run.out.split(u'\n', Qt::SkipEmptyParts);
    return {run.status == 0, QSet<QString>(lines.begin(), lines.end()), run.err};
}

}  // namespace testsupport
