#pragma once

// Runs a program as a user would and keeps what it said: for the tests of built and installed programs.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

namespace testsupport {

struct ProgramRun {
    bool started = false;
    int status = -1;  // -1 also when the program crashed or had to be stopped
    QString out;
    QString err;
};

// A program that has not ended after two minutes is stopped: a hang fails the test instead of stalling it.
ProgramRun RunProgram(const QString& program, const QStringList& arguments,
                      const QProcessEnvironment& environment = QProcessEnvironment::systemEnvironment(),
                      const QString& workingFolder = {});

// The environment for running Quarvel's programs: the caller's, with a settings file in settingsFolder, so that
// a run never writes to the user's own file.
QProcessEnvironment EnvironmentWithOwnSettings(const QString& settingsFolder);

// Whether a program of that name is on the PATH (tests of optional tools skip without it).
bool HasProgram(const QString& name);

}  // namespace testsupport
