#include "app/directory_list_box.h"

#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QStorageInfo>
#include <QStyle>

#include "app/directory_error.h"
#include "app/file_list_box.h"
#include "app/general_error_handler.h"

namespace {

constexpr int kPathRole = Qt::UserRole;

// A directory we can both list and enter.
bool CanEnter(const QFileInfo& info) {
    return info.isDir() && info.isReadable() && info.isExecutable();
}

}  // namespace

DirectoryListBox::DirectoryListBox(QWidget* parent) : QTreeWidget(parent), directory(QDir::currentPath()) {
    setHeaderHidden(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);  // the tree shows one path, always open
    setIndentation(8);
    connect(this, &QTreeWidget::itemActivated, this, &DirectoryListBox::OpenEntry);
    Refill();
}

QString DirectoryListBox::DriveOf(const QString& path) {
    return QStorageInfo(path).rootPath();
}

QString DirectoryListBox::Drive() const {
    return DriveOf(directory);
}

void DirectoryListBox::SetDirectory(const QString& path) {
    const QFileInfo info(path);
    if (!CanEnter(info)) throw EDirectoryError(tr("Cannot open the directory %1").arg(path).toStdString());
    const QString canonical = info.canonicalFilePath();
    if (canonical == directory) return;
    directory = canonical;
    Refill();
    ShowDirectoryInLabel();
    if (fileList) fileList->SetDirectory(directory);
}

void DirectoryListBox::SetDrive(const QString& root) {
    if (DriveOf(directory) == root) return;
    if (!CanEnter(QFileInfo(root))) throw EDirectoryError(tr("Cannot read the drive %1").arg(root).toStdString());
    SetDirectory(root);
}

void DirectoryListBox::SetFileList(FileListBox* list) {
    fileList = list;
    if (fileList) fileList->SetDirectory(directory);
}

void DirectoryListBox::SetDirLabel(QLabel* label) {
    dirLabel = label;
    ShowDirectoryInLabel();
}

void DirectoryListBox::ShowDirectoryInLabel() {
    if (!dirLabel) return;
    // A long path keeps its start and its end, as the label is narrow.
    dirLabel->setText(QFontMetrics(dirLabel->font()).elidedText(directory, Qt::ElideMiddle, dirLabel->width()));
}

void DirectoryListBox::Refill() {
    clear();
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    const QString root = Drive();

    // The open folders from the drive's root down to the current directory, each inside the one before.
    QStringList chain;
    for (QDir dir(directory);;) {
        chain.prepend(dir.absolutePath());
        if (dir.absolutePath() == root || dir.isRoot() || !dir.cdUp()) break;
    }
    QTreeWidgetItem* parentItem = invisibleRootItem();
    for (const QString& path : chain) {
        auto* item = new QTreeWidgetItem(parentItem, {path == chain.first() ? path : QFileInfo(path).fileName()});
        item->setIcon(0, openIcon);
        item->setData(0, kPathRole, path);
        parentItem = item;
    }
    const QFileInfoList subdirectories =
        QDir(directory).entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    for (const QFileInfo& sub : subdirectories) {
        auto* item = new QTreeWidgetItem(parentItem, {sub.fileName()});
        item->setIcon(0, closedIcon);
        item->setData(0, kPathRole, sub.absoluteFilePath());
    }
    expandAll();
    setCurrentItem(parentItem);
}

void DirectoryListBox::OpenEntry(const QTreeWidgetItem* item) {
    // A folder that vanished or cannot be read: the user hears why, and the list shows what is there now.
    const QString path = item->data(0, kPathRole).toString();  // the item goes when the list is refilled
    const QString before = directory;
    RunHandler([&] { SetDirectory(path); });
    if (directory == before) Refill();
}
