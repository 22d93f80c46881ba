#include "app/pdf_files_box.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QUrl>

#include "app/general_error_handler.h"

namespace {

// A long batch names its first files and counts the rest, so that the box fits on the screen.
constexpr qsizetype kMostNamesShown = 12;

QString FilesText(const QStringList& files, const QString& folder) {
    if (files.size() == 1) {
        return QCoreApplication::translate("PdfFilesBox", "The report was saved as the PDF file %1 in the folder\n%2")
            .arg(QFileInfo(files.front()).fileName(), QDir::toNativeSeparators(folder));
    }
    QStringList names;
    for (const QString& file : files.first(std::min(files.size(), kMostNamesShown)))
        names << QFileInfo(file).fileName();
    if (files.size() > kMostNamesShown)
        names << QCoreApplication::translate("PdfFilesBox", "and %1 more").arg(files.size() - kMostNamesShown);
    return QCoreApplication::translate("PdfFilesBox", "The reports were saved as PDF files in the folder\n%1\n\n%2")
        .arg(QDir::toNativeSeparators(folder), names.join(u'\n'));
}

}  // namespace

void ShowPdfFilesBox(QWidget* parent, const QStringList& files, const FolderOpener& openFolder) {
    if (files.isEmpty()) return;
    const QString folder = QFileInfo(files.front()).absolutePath();
    QMessageBox box(QMessageBox::Information, kApplicationTitle, FilesText(files, folder), QMessageBox::NoButton,
                    parent);
    QPushButton* open =
        box.addButton(QCoreApplication::translate("PdfFilesBox", "&Open Folder"), QMessageBox::ActionRole);
    box.setDefaultButton(box.addButton(QMessageBox::Ok));
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    if (box.clickedButton() == open) openFolder(folder);
}

void OpenFolderOnDesktop(const QString& folder) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(folder));
}
