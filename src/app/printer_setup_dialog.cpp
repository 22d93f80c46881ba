#include "app/printer_setup_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QStandardPaths>
#include <utility>

#include "printing/qt_printer.h"

PrinterSetupDialog::PrinterSetupDialog(CurrentPrinter currentPrinter, InstallPrinter installPrinter)
    : current(std::move(currentPrinter)), install(std::move(installPrinter)) {
    // Until a file is chosen here, printing to a file proposes the documents folder, the PDF printer's own.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    setup.setOutputFileName(QDir(documents).filePath(QStringLiteral("Quarvel.pdf")));
    setup.setOutputFormat(QPrinter::NativeFormat);
}

bool PrinterSetupDialog::Execute(QWidget* parent) {
    PreselectCurrentPrinter();
    QPrintDialog dialog(&setup, parent);
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    if (dialog.exec() != QDialog::Accepted) return false;
    try {
        install(ChosenPrinter());
    } catch (const printing::EPrinter& error) {
        QMessageBox::critical(parent, QGuiApplication::applicationDisplayName(), QString::fromStdString(error.what()));
        return false;
    }
    return true;
}

void PrinterSetupDialog::PreselectCurrentPrinter() {
    const printing::Printer* printer = current();
    if (printer == nullptr) return;
    const QString name = printer->Name();
    if (printing::SystemPrinterNames().contains(name)) {
        setup.setOutputFormat(QPrinter::NativeFormat);
        setup.setPrinterName(name);
    } else {
        setup.setOutputFormat(QPrinter::PdfFormat);
    }
}

std::unique_ptr<printing::Printer> PrinterSetupDialog::ChosenPrinter() const {
    std::unique_ptr<printing::QtPrinter> chosen =
        setup.outputFormat() == QPrinter::PdfFormat
            ? printing::QtPrinter::PdfFolder(QFileInfo(setup.outputFileName()).absolutePath())
            : printing::QtPrinter::SystemPrinter(setup.printerName());
    chosen->Device().setPageSize(setup.pageLayout().pageSize());
    return chosen;
}
