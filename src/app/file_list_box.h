#pragma once

#include <QListWidget>
#include <QPointer>
#include <QString>
#include <vector>

#include "app/print_command.h"

class QLineEdit;

// The plain files of one directory whose names match the mask, sorted by name; several can be selected.
// Hidden files, directories and special files are left out. Names are shown names (plain_files.h).
//
// The linked edit follows the list: after each click or key that moves the current entry to another one,
// it gets the current entry's name when that entry is selected, else the mask; whenever the list is
// refilled (new directory or mask) it gets the mask. Its whole text is then selected.
class FileListBox : public QListWidget {
    Q_OBJECT
    Q_PROPERTY(QString mask READ Mask WRITE SetMask)
  public:
    explicit FileListBox(QWidget* parent = nullptr);

    QString Directory() const { return directory; }
    void SetDirectory(const QString& path);
    QString Mask() const { return mask; }
    void SetMask(const QString& newMask);

    void SetFileEdit(QLineEdit* edit);

    // Every entry with its selected flag, in list order.
    std::vector<ListEntry> Entries() const;

  signals:
    // The current entry or the selection was changed by mouse or keyboard.
    void Clicked();
    void DoubleClicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

  private:
    template <typename BaseHandler>
    void HandleInput(BaseHandler&& baseHandler);
    void Refill();
    void WriteToEdit(const QString& text);

    QString directory;
    QString mask = QStringLiteral("*.*");
    QPointer<QLineEdit> fileEdit;
    int lastEditRow = -1;  // the current entry when the edit was last written
};
