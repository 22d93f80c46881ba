#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTimer>

#include "app/printer_setup_dialog.h"
#include "printing/qt_printer.h"

namespace {

// Answers the printer set-up dialog once it is open: with a PDF file name, or by cancelling.
void AnswerPrintDialog(const QString& pdfFile) {
    QTimer::singleShot(0, [pdfFile] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        if (pdfFile.isEmpty()) {
            dialog->reject();
            return;
        }
        auto* fileName = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
        ASSERT_NE(fileName, nullptr);
        fileName->setText(pdfFile);
        dialog->accept();
    });
}

class PrinterSetup : public testing::Test {
  protected:
    QTemporaryDir folder;
    std::unique_ptr<printing::Printer> current = printing::QtPrinter::PdfFolder(folder.path());
    int installs = 0;
    PrinterSetupDialog setup{[this] { return current.get(); },
                             [this](std::unique_ptr<printing::Printer> printer) {
                                 current = std::move(printer);
                                 ++installs;
                             }};
};

TEST_F(PrinterSetup, AChosenPdfFileMakesItsFolderReceiveTheReports) {
    const QString out = QDir(folder.path()).filePath("out");
    ASSERT_TRUE(QDir().mkpath(out));
    AnswerPrintDialog(QDir(out).filePath("anything.pdf"));
    EXPECT_TRUE(setup.Execute(nullptr));
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(current->Name(), QStringLiteral("PDF files in %1").arg(out));
}

TEST_F(PrinterSetup, CancelKeepsTheCurrentPrinter) {
    const printing::Printer* before = current.get();
    AnswerPrintDialog({});
    EXPECT_FALSE(setup.Execute(nullptr));
    EXPECT_EQ(installs, 0);
    EXPECT_EQ(current.get(), before);
}

}  // namespace
