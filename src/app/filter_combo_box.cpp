#include "app/filter_combo_box.h"

#include "app/file_list_box.h"

FilterComboBox::FilterComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this] {
        if (fileList) fileList->SetMask(Mask());
    });
}

void FilterComboBox::SetFilter(const QString& text) {
    filter = text;
    const QStringList parts = text.split(u'|');
    clear();
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) addItem(parts[i], parts[i + 1]);
}

QString FilterComboBox::Mask() const {
    return currentIndex() < 0 ? QStringLiteral("*.*") : currentData().toString();
}

void FilterComboBox::SetFileList(FileListBox* list) {
    fileList = list;
    if (fileList) fileList->SetMask(Mask());
}
