#pragma once

#include <QComboBox>
#include <QPointer>
#include <QString>

class FileListBox;

// The file-type filter list. Its filter text holds pairs of description and mask separated by "|",
// such as "Paradox / DBase|*.db;*.dbf|ASCII|*.txt"; choosing a description sets the linked file list's mask.
class FilterComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QString filter READ Filter WRITE SetFilter)
  public:
    explicit FilterComboBox(QWidget* parent = nullptr);

    QString Filter() const { return filter; }
    void SetFilter(const QString& text);
    QString Mask() const;

    void SetFileList(FileListBox* list);

  private:
    QString filter;
    QPointer<FileListBox> fileList;
};
