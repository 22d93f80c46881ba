// The Qt backend: one PDF per job named after the table, its title, nothing left by an aborted job,
// and metrics of a 300 dpi device.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>

#include "printing/preview_printer.h"
#include "printing/qt_printer.h"

namespace {

QStringList FolderEntries(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

void PrintOnePage(printing::Printer& printer, const QString& fileName) {
    printer.SetTitle(QStringLiteral("Quarvel : ") + fileName);
    printer.SetDocumentFileName(fileName);
    printer.BeginDoc();
    printer.GetCanvas().TextOut(100, 100, QStringLiteral("Hello"));
}

TEST(QtPdfPrinter, WritesOnePdfPerJobNamedAfterTheTableWithTheJobTitle) {
    QTemporaryDir folder;
    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    PrintOnePage(*printer, QStringLiteral("CUSTOMER.DB"));
    EXPECT_TRUE(printer->Printing());
    printer->EndDoc();
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QStringLiteral("CUSTOMER.DB.pdf")});

    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {folder.filePath(QStringLiteral("CUSTOMER.DB.pdf"))});
    ASSERT_TRUE(pdfinfo.waitForFinished());
    EXPECT_TRUE(pdfinfo.readAllStandardOutput().contains("Quarvel : CUSTOMER.DB"));
}

TEST(QtPdfPrinter, AbortedJobLeavesNoFileAndKeepsAnOlderReport) {
    QTemporaryDir folder;
    QFile older(folder.filePath(QStringLiteral("ORDERS.DB.pdf")));
    ASSERT_TRUE(older.open(QIODevice::WriteOnly));
    older.write("older report");
    older.close();

    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    PrintOnePage(*printer, QStringLiteral("ORDERS.DB"));
    printer->NewPage();
    printer->Abort();
    EXPECT_FALSE(printer->Printing());
    EXPECT_EQ(FolderEntries(folder.path()), QStringList{QStringLiteral("ORDERS.DB.pdf")});
    ASSERT_TRUE(older.open(QIODevice::ReadOnly));
    EXPECT_EQ(older.readAll(), QByteArray("older report"));
}

void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

struct EarlierFileCase {
    const char* name;
    printing::EarlierFile earlier;
    QString delivered;     // the job's file
    QStringList files;     // the folder afterwards
    bool earlierReplaced;  // ORDERS.DB.pdf holds the new report
};

class EarlierPdfTest : public testing::TestWithParam<EarlierFileCase> {};

// Two earlier reports of the table lie in the folder.
TEST_P(EarlierPdfTest, AJobReplacesOrKeepsTheEarlierReportOfItsName) {
    const EarlierFileCase& c = GetParam();
    QTemporaryDir folder;
    WriteFile(folder.filePath(QStringLiteral("ORDERS.DB.pdf")), "first report");
    WriteFile(folder.filePath(QStringLiteral("ORDERS.DB (2).pdf")), "second report");
    auto printer = printing::QtPrinter::PdfFolder(folder.path(), c.earlier);
    PrintOnePage(*printer, QStringLiteral("ORDERS.DB"));
    printer->EndDoc();
    EXPECT_EQ(printer->DeliveredFile(), folder.filePath(c.delivered));
    EXPECT_EQ(FolderEntries(folder.path()), c.files);
    QFile first(folder.filePath(QStringLiteral("ORDERS.DB.pdf")));
    ASSERT_TRUE(first.open(QIODevice::ReadOnly));
    EXPECT_EQ(first.readAll() != "first report", c.earlierReplaced);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, EarlierPdfTest,
    testing::Values(EarlierFileCase{"Replace",
                                    printing::EarlierFile::Replace,
                                    QStringLiteral("ORDERS.DB.pdf"),
                                    {QStringLiteral("ORDERS.DB (2).pdf"), QStringLiteral("ORDERS.DB.pdf")},
                                    true},
                    EarlierFileCase{"Keep",
                                    printing::EarlierFile::Keep,
                                    QStringLiteral("ORDERS.DB (3).pdf"),
                                    {QStringLiteral("ORDERS.DB (2).pdf"), QStringLiteral("ORDERS.DB (3).pdf"),
                                     QStringLiteral("ORDERS.DB.pdf")},
                                    false}),
    [](const testing::TestParamInfo<EarlierFileCase>& param) { return std::string(param.param.name); });

TEST(QtPdfPrinter, DocumentNameNeverLeavesTheFolder) {
    QTemporaryDir folder;
    ASSERT_TRUE(QDir(folder.path()).mkdir(QStringLiteral("out")));
    auto printer = printing::QtPrinter::PdfFolder(folder.filePath(QStringLiteral("out")));
    PrintOnePage(*printer, QStringLiteral("../escape.db"));
    printer->EndDoc();
    EXPECT_EQ(FolderEntries(folder.filePath(QStringLiteral("out"))), QStringList{QStringLiteral("escape.db.pdf")});
    EXPECT_FALSE(QFile::exists(folder.filePath(QStringLiteral("escape.db.pdf"))));
}

TEST(QtPdfPrinter, FolderThatCannotBeWrittenIsAPrinterError) {
    auto printer = printing::QtPrinter::PdfFolder(QStringLiteral("/nonexistent/quarvel"));
    printer->SetDocumentFileName(QStringLiteral("A.DB"));
    EXPECT_THROW(printer->BeginDoc(), printing::EPrinter);
    EXPECT_FALSE(printer->Printing());
}

TEST(QtPdfPrinter, PagesCountAndDrawingNeedsAJob) {
    QTemporaryDir folder;
    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    EXPECT_THROW(printer->GetCanvas().TextOut(0, 0, QStringLiteral("x")), printing::EPrinter);
    EXPECT_THROW(printer->NewPage(), printing::EPrinter);
    PrintOnePage(*printer, QStringLiteral("A.DB"));
    EXPECT_EQ(printer->PageNumber(), 1);
    printer->NewPage();
    EXPECT_EQ(printer->PageNumber(), 2);
    printer->EndDoc();
}

TEST(QtPdfPrinter, MeasuresOnA300DpiDevice) {
    QTemporaryDir folder;
    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    // A4 or Letter less 6.35 mm margins, at 300 dots per inch.
    EXPECT_GT(printer->PageWidth(), 2300);
    EXPECT_LT(printer->PageWidth(), 2500);
    EXPECT_GT(printer->PageHeight(), printer->PageWidth());
    printer->SetOrientation(printing::Orientation::Landscape);
    EXPECT_GT(printer->PageWidth(), printer->PageHeight());

    auto& canvas = printer->GetCanvas();
    canvas.SetFontName(QStringLiteral("Arial"));
    canvas.SetFontSize(10);
    // 10 points are 41.7 dots at 300 dpi; a font's line height is a little more. On a 96 dpi screen it would be ~15.
    const int height10 = canvas.TextHeight(QStringLiteral("Dummy"));
    EXPECT_GE(height10, 42);
    EXPECT_LE(height10, 56);
    canvas.SetFontSize(7);
    EXPECT_LT(canvas.TextHeight(QStringLiteral("Dummy")), height10);
    const int narrow = canvas.TextWidth(QStringLiteral("Dummy"));
    canvas.SetBold(true);
    EXPECT_GT(canvas.TextWidth(QStringLiteral("Dummy")), narrow);
}

// A preview is only worth showing when its pages are laid out as the printer's: the same page size and the same
// text metrics, in both orientations.
TEST(PreviewPrinter, MeasuresAsThePrinterItStandsFor) {
    QTemporaryDir folder;
    auto printer = printing::QtPrinter::PdfFolder(folder.path());
    printer->Device().setPageSize(QPageSize(QPageSize::A5));
    const std::unique_ptr<QPrinter> device = printing::NewPreviewDevice(printer.get());
    printing::PreviewPrinter preview(*device, printer->Name());
    for (const printing::Orientation orientation :
         {printing::Orientation::Portrait, printing::Orientation::Landscape}) {
        printer->SetOrientation(orientation);
        preview.SetOrientation(orientation);
        EXPECT_EQ(preview.PageWidth(), printer->PageWidth());
        EXPECT_EQ(preview.PageHeight(), printer->PageHeight());
    }
    for (printing::Canvas* canvas : {&printer->GetCanvas(), &preview.GetCanvas()}) {
        canvas->SetFontName(QStringLiteral("Liberation Serif"));
        canvas->SetFontSize(13);
        canvas->SetBold(true);
    }
    EXPECT_EQ(preview.GetCanvas().TextWidth(QStringLiteral("Index-state")),
              printer->GetCanvas().TextWidth(QStringLiteral("Index-state")));
    EXPECT_EQ(preview.GetCanvas().TextHeight(QStringLiteral("Dummy")),
              printer->GetCanvas().TextHeight(QStringLiteral("Dummy")));
}

TEST(PreviewPrinter, CountsPagesAndDrawsOnlyInAJob) {
    const std::unique_ptr<QPrinter> device = printing::NewPreviewDevice(nullptr);
    // Outside a preview widget the device needs a file of its own to draw into.
    QTemporaryDir folder;
    device->setOutputFileName(folder.filePath(QStringLiteral("preview.pdf")));
    printing::PreviewPrinter preview(*device, QStringLiteral("PDF files"));
    EXPECT_THROW(preview.GetCanvas().TextOut(0, 0, QStringLiteral("x")), printing::EPrinter);
    EXPECT_THROW(preview.NewPage(), printing::EPrinter);
    preview.BeginDoc();
    EXPECT_TRUE(preview.Printing());
    preview.GetCanvas().TextOut(100, 100, QStringLiteral("Hello"));
    preview.NewPage();
    EXPECT_EQ(preview.PageNumber(), 2);
    preview.EndDoc();
    EXPECT_FALSE(preview.Printing());
}

TEST(QtSystemPrinter, UnknownPrinterIsAPrinterError) {
    EXPECT_THROW(printing::QtPrinter::SystemPrinter(QStringLiteral("no-such-printer-quarvel")), printing::EPrinter);
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
