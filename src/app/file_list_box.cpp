#include "app/file_list_box.h"

#include <QLineEdit>

#include "app/plain_files.h"
#include "app/wildcard_match.h"

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::ExtendedSelection);
}

void FileListBox::SetDirectory(const QString& path) {
    directory = path;
    Refill();
}

void FileListBox::SetMask(const QString& newMask) {
    mask = newMask;
    Refill();
}

void FileListBox::SetFileEdit(QLineEdit* edit) {
    fileEdit = edit;
    WriteToEdit(mask);
}

std::vector<ListEntry> FileListBox::Entries() const {
    std::vector<ListEntry> entries;
    entries.reserve(count());
    for (int row = 0; row < count(); ++row) entries.push_back({item(row)->text(), item(row)->isSelected()});
    return entries;
}

void FileListBox::Refill() {
    clear();
    if (!directory.isEmpty()) {
        for (const QString& name : PlainFileNames(ShownPathOf(directory))) {
            if (MatchesMask(name, mask)) addItem(name);
        }
    }
    lastEditRow = -1;
    WriteToEdit(mask);
}

void FileListBox::WriteToEdit(const QString& text) {
    if (!fileEdit) return;
    fileEdit->setText(text);
    fileEdit->selectAll();
}

template <typename BaseHandler>
void FileListBox::HandleInput(BaseHandler&& baseHandler) {
    const int rowBefore = currentRow();
    const QList<QListWidgetItem*> selectionBefore = selectedItems();
    baseHandler();
    if (currentRow() == rowBefore && selectedItems() == selectionBefore) return;
    emit Clicked();
    const int row = currentRow();
    if (row == lastEditRow) return;
    lastEditRow = row;
    WriteToEdit(row >= 0 && item(row)->isSelected() ? item(row)->text() : mask);
}

void FileListBox::mousePressEvent(QMouseEvent* event) {
    HandleInput([&] { QListWidget::mousePressEvent(event); });
}

void FileListBox::mouseMoveEvent(QMouseEvent* event) {
    HandleInput([&] { QListWidget::mouseMoveEvent(event); });
}

void FileListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    emit DoubleClicked();
}

void FileListBox::keyPressEvent(QKeyEvent* event) {
    HandleInput([&] { QListWidget::keyPressEvent(event); });
}
