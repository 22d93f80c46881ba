#pragma once

// This build installed into a temporary folder as a packager does it: prefix /usr under a DESTDIR.

#include <QString>
#include <QTemporaryDir>

#include "program_run.h"

class StagedInstall {
  public:
    StagedInstall();

    bool Succeeded() const { return install.status == 0; }
    QString Log() const { return install.out + install.err; }
    // The DESTDIR folder, standing for the file system's root.
    QString Root() const { return folder.path(); }
    // An installed file, by its path under the prefix ("bin/quarvel-print").
    QString Path(const QString& underPrefix) const;
    // What the install put there, by their paths under the DESTDIR folder ("usr/bin/quarvel-print").
    QStringList Files() const;

  private:
    QTemporaryDir folder;
    testsupport::ProgramRun install;
};
