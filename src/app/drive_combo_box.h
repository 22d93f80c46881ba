#pragma once

#include <QComboBox>
#include <QString>
#include <QStringList>

// The drop-down list of drives: the mounted file systems, each shown by its root path with a drive
// picture, "/" first. Other entries (the aliases) may be put in front of them by the window.
class DriveComboBox : public QComboBox {
    Q_OBJECT
  public:
    explicit DriveComboBox(QWidget* parent = nullptr);

    // The mounted file systems that can hold tables, "/" first, then by path.
    static QStringList MountedDrives();
    void AddDrives(const QStringList& roots);

    // The root of the chosen drive entry; empty while another kind of entry is chosen.
    QString Drive() const;
    // Chooses the entry of root, when there is one and it is not already chosen, and reports the change.
    void SetDrive(const QString& root);

  signals:
    // An entry was chosen by the user, or the drive was set.
    void Change();
};
