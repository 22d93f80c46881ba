#pragma once

// A printer that records what is drawn, with simple fixed metrics, for tests and benchmarks.
// Text is charWidth per character and textHeight high at 10 points, scaled linearly with the font size.

#include <QString>
#include <map>
#include <vector>

#include "printing/printer.h"

namespace printing {

struct RecordedFont {
    QString name;
    int size = 0;
    bool bold = false;
};

struct Drawing {
    enum class Kind { Text, Rectangle, Line };
    Kind kind = Kind::Text;
    int page = 0;
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // text: (x1, y1) is its top left
    QString text;
    RecordedFont font;
    int penWidth = 1;
    BrushStyle brushStyle = BrushStyle::Clear;
    Rgb brushColor = kWhite;
    bool transparentText = false;
};

struct RecordedJob {
    QString title;
    QString documentFileName;
    Orientation orientation = Orientation::Portrait;
    int pages = 0;
    bool ended = false;
    bool aborted = false;
};

class RecordingPrinter final : public Printer, public Canvas {
  public:
    enum class Operation { BeginDoc, NewPage, EndDoc, TextOut, Rectangle, Line };

    struct Metrics {
        int charWidth = 10;
        int textHeight = 42;
    };

    RecordingPrinter(int pageWidth, int pageHeight, Metrics fixedMetrics);
    RecordingPrinter(int pageWidth, int pageHeight) : RecordingPrinter(pageWidth, pageHeight, Metrics{}) {}

    // The occurrence-th call of operation (counted from 1 over the printer's life) throws EPrinter.
    void FailAt(Operation operation, int occurrence);

    const std::vector<Drawing>& Drawings() const { return drawings; }
    const std::vector<RecordedJob>& Jobs() const { return jobs; }

    // Printer
    QString Name() const override { return QStringLiteral("Recording printer"); }
    void SetTitle(const QString& title) override { nextTitle = title; }
    void SetDocumentFileName(const QString& fileName) override { nextFileName = fileName; }
    void SetOrientation(Orientation newOrientation) override { orientation = newOrientation; }
    void BeginDoc() override;
    void NewPage() override;
    void EndDoc() override;
    void Abort() noexcept override;
    bool Printing() const override { return printing; }
    int PageNumber() const override { return pageNumber; }
    int PageWidth() const override;
    int PageHeight() const override;
    Canvas& GetCanvas() override { return *this; }

    // Canvas
    void SetFontName(const QString& name) override { font.name = name; }
    void SetFontSize(int points) override { font.size = points; }
    void SetBold(bool bold) override { font.bold = bold; }
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void SetPenWidth(int newWidth) override { penWidth = newWidth; }
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override { brushStyle = style; }
    void SetTransparentTextBackground() override { transparentText = true; }

  private:
    void Count(Operation operation);
    Drawing Record(Drawing::Kind kind, int x1, int y1, int x2, int y2, const QString& text = {});

    int width;
    int height;
    Metrics metrics;
    std::map<Operation, int> calls;
    std::map<Operation, int> failures;

    QString nextTitle;
    QString nextFileName;
    Orientation orientation = Orientation::Portrait;
    bool printing = false;
    int pageNumber = 0;

    RecordedFont font{QStringLiteral("Arial"), 10, false};
    int penWidth = 1;
    BrushStyle brushStyle = BrushStyle::Solid;
    Rgb brushColor = kWhite;
    bool transparentText = false;

    std::vector<Drawing> drawings;
    std::vector<RecordedJob> jobs;
};

}  // namespace printing
