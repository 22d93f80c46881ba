#pragma once

#include <QPainter>
#include <QString>

#include "printing/painter_canvas.h"
#include "printing/printer.h"

class QPrinter;

namespace printing {

// Draws jobs on a device of someone else's: a print preview's (see NewPreviewDevice), which keeps each page as it
// is drawn. It measures and draws as the printer it stands for, so the preview shows the pages that printer
// would print.
class PreviewPrinter final : public Printer {
  public:
    // device must outlive the printer's jobs; name is the printer's for the user.
    PreviewPrinter(QPrinter& device, QString name);
    ~PreviewPrinter() override;
    PreviewPrinter(const PreviewPrinter&) = delete;
    PreviewPrinter& operator=(const PreviewPrinter&) = delete;

    QString Name() const override { return name; }
    void SetTitle(const QString& title) override;
    void SetDocumentFileName(const QString&) override {}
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

  private:
    void RequireJob() const;

    QPrinter& device;
    QString name;
    QPainter painter;
    PainterCanvas canvas;
    int pageNumber = 0;
};

}  // namespace printing
