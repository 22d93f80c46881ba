#include "app/drive_combo_box.h"

#include <QFileInfo>
#include <QIcon>
#include <QStorageInfo>
#include <algorithm>

namespace {

constexpr int kRootRole = Qt::UserRole;

}  // namespace

DriveComboBox::DriveComboBox(QWidget* parent) : QComboBox(parent) {
    AddDrives(MountedDrives());
    connect(this, &QComboBox::activated, this, &DriveComboBox::Change);
}

QStringList DriveComboBox::MountedDrives() {
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        // Files mounted on their own (as containers do with /etc/hosts) are no drives.
        if (volume.isValid() && volume.isReady() && QFileInfo(volume.rootPath()).isDir()) roots << volume.rootPath();
    }
    roots.removeDuplicates();
    std::sort(roots.begin(), roots.end(), [](const QString& a, const QString& b) {
        if ((a == u"/") != (b == u"/")) return a == u"/";
        return a < b;
    });
    return roots;
}

void DriveComboBox::AddDrives(const QStringList& roots) {
    const QIcon driveIcon(QStringLiteral(":/app/images/drive.xpm"));
    for (const QString& root : roots) addItem(driveIcon, root, root);
}

QString DriveComboBox::Drive() const {
    return currentData(kRootRole).toString();
}

void DriveComboBox::SetDrive(const QString& root) {
    const int index = findData(root, kRootRole);
    if (index < 0 || index == currentIndex()) return;
    setCurrentIndex(index);
    emit Change();
}
