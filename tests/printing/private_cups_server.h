#pragma once

// A CUPS server of the test's own: configuration, spool, logs, socket and PDF output in a temporary folder, a
// loopback port of its own, started in the foreground and stopped when the object goes. Its queues print with
// cups-pdf, which reads its settings from a fixed file in /etc/cups; the server's own settings are put over that
// file in the server's own mount namespace only, so nothing outside the temporary folder changes.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include "program_run.h"

class PrivateCupsServer {
  public:
    // Why no such server can run here (empty when it can): it needs root, cupsd, cups-pdf and unshare.
    static QString Unavailable();

    PrivateCupsServer();
    ~PrivateCupsServer();
    PrivateCupsServer(const PrivateCupsServer&) = delete;
    PrivateCupsServer& operator=(const PrivateCupsServer&) = delete;

    bool Running() const { return running; }
    // The server's own error log, for a failed test's message.
    QString Log() const;
    // The environment in which CUPS clients (lpadmin, Qt, quarvel-print) talk to this server only.
    QProcessEnvironment ClientEnvironment() const;

    // Adds a PDF queue, accepting jobs, and makes it the server's default.
    testsupport::ProgramRun AddPdfQueue(const QString& name) const;
    // The PDF files that the queues made, once no job is left to print.
    QStringList FinishedPdfs() const;

  private:
    QString FilePath(const QString& name) const;
    void WriteConfiguration(int port) const;
    bool WaitUntilAnswering() const;

    QTemporaryDir folder;
    QProcess cupsd;
    bool running = false;
};
