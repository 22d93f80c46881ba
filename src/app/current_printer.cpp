#include "app/current_printer.h"

#include <QDir>
#include <QStandardPaths>

#include "printing/qt_printer.h"

std::unique_ptr<printing::Printer> CreateCurrentPrinter() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // A fresh account may have no documents folder yet, and the PDF printer writes its files straight into it.
    if (printing::DefaultSystemPrinterName().isEmpty()) QDir().mkpath(documents);
    return printing::DefaultPrinter(documents);
}
