#include "program_run.h"

#include <QDir>
#include <QProcess>
#include <QStandardPaths>

namespace testsupport {

ProgramRun RunProgram(const QString& program, const QStringList& arguments, const QProcessEnvironment& environment,
                      const QString& workingFolder) {
    QProcess process;
    process.setProcessEnvironment(environment);
    if (!workingFolder.isEmpty()) process.setWorkingDirectory(workingFolder);
    process.start(program, arguments);
    ProgramRun run;
    run.started = process.waitForStarted();
    if (!run.started) return run;
    constexpr int kHangMilliseconds = 120000;
    if (!process.waitForFinished(kHangMilliseconds)) {
        process.kill();
        process.waitForFinished();
    }
    if (process.exitStatus() == QProcess::NormalExit) run.status = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

QProcessEnvironment EnvironmentWithOwnSettings(const QString& settingsFolder) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QUARVEL_SETTINGS"),
                       QDir(settingsFolder).filePath(QStringLiteral("QUARVL13.INI")));
    return environment;
}

bool HasProgram(const QString& name) {
    return !QStandardPaths::findExecutable(name).isEmpty();
}

}  // namespace testsupport
