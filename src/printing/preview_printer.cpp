#include "printing/preview_printer.h"

#include <QPrinter>

#include "printing/printer_failure.h"

namespace printing {

PreviewPrinter::PreviewPrinter(QPrinter& previewDevice, QString printerName)
    : device(previewDevice), name(std::move(printerName)), canvas(*this, painter, previewDevice) {}

PreviewPrinter::~PreviewPrinter() {
    Abort();
}

void PreviewPrinter::SetTitle(const QString& title) {
    device.setDocName(title);
}

void PreviewPrinter::SetOrientation(Orientation orientation) {
    device.setPageOrientation(orientation == Orientation::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape);
}

void PreviewPrinter::BeginDoc() {
    if (Printing()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "a job is already printing on %1"), name);
    if (!painter.begin(&device))
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot start a preview of %1"), name);
    pageNumber = 1;
    canvas.Begin();
}

void PreviewPrinter::NewPage() {
    RequireJob();
    if (!device.newPage()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "cannot start a new page on %1"), name);
    ++pageNumber;
}

void PreviewPrinter::EndDoc() {
    RequireJob();
    painter.end();
    pageNumber = 0;
}

void PreviewPrinter::Abort() noexcept {
    if (painter.isActive()) painter.end();
    pageNumber = 0;
}

int PreviewPrinter::PageWidth() const {
    return device.pageLayout().paintRectPixels(device.resolution()).width();
}

int PreviewPrinter::PageHeight() const {
    return device.pageLayout().paintRectPixels(device.resolution()).height();
}

void PreviewPrinter::RequireJob() const {
    if (!Printing()) throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "no job is printing on %1"), name);
}

}  // namespace printing
