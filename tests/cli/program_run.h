#pragma once

// quarvel-print run as users run it, with its own settings file so that a run never touches the user's.

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace clitest {

struct ProgramRun {
    int status = -1;
    QString out;
    QString err;
};

// program (quarvel-print, or a shell that starts it) run with quarvel-print's own settings file.
inline ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QString& workingFolder = {}) {
    QProcess process;
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    // The run writes its settings back; never into the user's own file.
    const QTemporaryDir config;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUARVEL_SETTINGS"), config.filePath(QStringLiteral("QUARVL13.INI")));
    process.setProcessEnvironment(environment);
    process.start(program, arguments);
    process.waitForFinished(60000);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

inline ProgramRun QuarvelPrint(const QStringList& arguments, const QString& workingFolder = {}) {
    return RunProgram(QStringLiteral(QUARVEL_PRINT), arguments, workingFolder);
}

// A sample table written at build time.
inline QString Sample(const char* name) {
    return QDir(QStringLiteral(QUARVEL_EXAMPLES_DIR)).filePath(QString::fromLatin1(name));
}

}  // namespace clitest
