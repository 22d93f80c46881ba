#pragma once

#include <QPointer>
#include <QString>
#include <QTreeWidget>

class FileListBox;
class QLabel;

// The directory tree of one drive (a mounted file system): the folders from the drive's root down to the
// current directory, then the current directory's subfolders. Opening an entry (double click or Enter)
// makes it the current directory. The linked file list and label follow the current directory.
class DirectoryListBox : public QTreeWidget {
    Q_OBJECT
  public:
    explicit DirectoryListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory; }
    // Throws EDirectoryError, and stays where it is, when path cannot be entered.
    void SetDirectory(const QString& path);

    // The root of the mounted file system that holds the current directory.
    QString Drive() const;
    // Moves to root unless the current directory already lies on that drive; throws EDirectoryError when
    // root cannot be read.
    void SetDrive(const QString& root);

    void SetFileList(FileListBox* fileList);
    void SetDirLabel(QLabel* label);

    // The root of the mounted file system that holds path.
    static QString DriveOf(const QString& path);

  private:
    void Refill();
    void ShowDirectoryInLabel();
    void OpenEntry(const QTreeWidgetItem* item);

    QString directory;
    QPointer<FileListBox> fileList;
    QPointer<QLabel> dirLabel;
};
