#include "scratch_home.h"

#include <QDir>

ScratchHome::ScratchHome(const QString& path)
    : home(path), savedHome(qgetenv("HOME")), savedConfigHome(qgetenv("XDG_CONFIG_HOME")) {
    QDir().mkpath(home);
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toLocal8Bit());
}

ScratchHome::~ScratchHome() {
    qputenv("HOME", savedHome);
    if (savedConfigHome.isEmpty()) {
        qunsetenv("XDG_CONFIG_HOME");
    } else {
        qputenv("XDG_CONFIG_HOME", savedConfigHome);
    }
}

QString ScratchHome::Documents() const {
    return QDir(home).filePath(QStringLiteral("Documents"));
}
