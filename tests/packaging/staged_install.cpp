#include "staged_install.h"

#include <QDir>
#include <QDirIterator>

StagedInstall::StagedInstall() {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DESTDIR"), folder.path());
    install = testsupport::RunProgram(QStringLiteral(CMAKE_COMMAND),
                                      {QStringLiteral("--install"), QStringLiteral(QUARVEL_BUILD_DIR),
                                       QStringLiteral("--prefix"), QStringLiteral("/usr")},
                                      environment);
}

QString StagedInstall::Path(const QString& underPrefix) const {
    return QDir(folder.path()).filePath(QStringLiteral("usr/") + underPrefix);
}

QStringList StagedInstall::Files() const {
    QStringList files;
    const QDir root(folder.path());
    for (QDirIterator it(folder.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); it.hasNext();)
        files.append(root.relativeFilePath(it.next()));
    files.sort();
    return files;
}
