#pragma once

// Runs a bash completion as bash does when the user presses Tab at the end of a command line.

#include <QProcessEnvironment>
#include <QSet>
#include <QString>

namespace testsupport {

// Whether bash and bash-completion, which completion files rely on, are installed.
bool HasBashCompletion();

struct Completion {
    bool ran = false;
    QSet<QString> candidates;
    QString errors;  // what bash said on standard error
};

// Loads completionFile and completes line in folder, with the words split as bash splits them.
Completion CompleteInBash(const QString& completionFile, const QString& line, const QString& folder,
                          const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment());

}  // namespace testsupport
