#pragma once

// Printing with Qt: every job is drawn into a PDF at 300 dpi, then either kept as <table file>.pdf in a
// folder or handed to a system printer through CUPS. Drawing into a file first is what lets a job be
// aborted without a trace: nothing leaves the machine or lands in the folder before EndDoc.

#include <QPainter>
#include <QPrinter>
#include <QString>
#include <QStringList>
#include <memory>

#include "printing/painter_canvas.h"
#include "printing/printer.h"

class QTemporaryFile;

namespace printing {

// What a PDF job does with an earlier file of its name: replace it, or keep it and take a free name beside it.
enum class EarlierFile { Replace, Keep };

class QtPrinter final : public Printer {
  public:
    // Jobs become PDF files in folder, each named after its document's file name with ".pdf" added.
    static std::unique_ptr<QtPrinter> PdfFolder(const QString& folder, EarlierFile earlier = EarlierFile::Replace);
    // Jobs go to the named CUPS printer. Throws EPrinter when there is no such printer.
    static std::unique_ptr<QtPrinter> SystemPrinter(const QString& name);
    ~QtPrinter() override;

    // The device, for a printer set-up dialog.
    QPrinter& Device() { return device; }
    // The folder of the PDF files; empty for a system printer.
    const QString& OutputFolder() const { return folder; }
    QPageSize::PageSizeId PaperSize() const { return device.pageLayout().pageSize().id(); }
    QPageLayout PageLayout() const { return device.pageLayout(); }

    QString Name() const override;
    void SetTitle(const QString& title) override;
    void SetDocumentFileName(const QString& fileName) override { documentFileName = fileName; }
    void SetOrientation(Orientation orientation) override;
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() noexcept override;
    bool Printing() const override { return painter.isActive(); }
    int PageNumber() const override { return pageNumber; }
    int PageWidth() const override;
    int PageHeight() const override;
    Canvas& GetCanvas() override { return canvas; }
    QString DeliveredFile() const override { return deliveredFile; }

  private:
    QtPrinter(QString pdfFolder, QString cupsName);
    void RequireJob() const;
    void Deliver();
    QString ReplaceFile(const QString& target);
    QString MoveBeside(const QString& target, const QString& baseName);

    QString folder;             // PDF printer: where the files go
    QString systemPrinterName;  // system printer: its CUPS name
    QString documentFileName;
    EarlierFile earlierFiles = EarlierFile::Replace;
    QString deliveredFile;
    QPrinter device;
    QPainter painter;
    PainterCanvas canvas;
    std::unique_ptr<QTemporaryFile> spoolFile;
    int pageNumber = 0;
};

// The paper of the user's country: Letter where the measures are American, A4 elsewhere.
QPageSize LocalPaperSize();

// The names of the system's printers, and the default one (empty when there is none).
QStringList SystemPrinterNames();
QString DefaultSystemPrinterName();

// A device for a print preview of printer's jobs: the printer's page layout (for one that is not a QtPrinter, that
// of PDF files) at the resolution its jobs are drawn in, so that the previewed pages are laid out as the printed
// ones.
std::unique_ptr<QPrinter> NewPreviewDevice(const Printer* printer);

// The system's default printer; when the system has none, PDF files in fallbackFolder.
std::unique_ptr<Printer> DefaultPrinter(const QString& fallbackFolder, EarlierFile earlier);

}  // namespace printing
