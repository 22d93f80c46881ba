#include "app/current_printer.h"

#include <QDir>
#include <QStandardPaths>

#include "printing/qt_printer.h"

std::unique_ptr<printing::Printer> CreateCurrentPrinter() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A fresh account may have no documents folder yet, and the PDF printer writes its files straight into it.
    if (printing::DefaultSystemPrinterName().isEmpty()) QDir().mkpath(documents);
    // Reports of tables of one name from different folders, or one table printed again, never replace each other.
    return printing::DefaultPrinter(documents, printing::EarlierFile::Keep);
}
