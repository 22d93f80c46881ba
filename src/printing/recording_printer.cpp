#include "printing/recording_printer.h"

namespace printing {

RecordingPrinter::RecordingPrinter(int pageWidth, int pageHeight, Metrics fixedMetrics)
    : width(pageWidth), height(pageHeight), metrics(fixedMetrics) {}

void RecordingPrinter::FailAt(Operation operation, int occurrence) {
    failures[operation] = occurrence;
}

void RecordingPrinter::Count(Operation operation) {
    const int call = ++calls[operation];
    auto failure = failures.find(operation);
    if (failure != failures.end() && failure->second == call) throw EPrinter("recorded printer failure");
    const bool draws =
        operation == Operation::TextOut || operation == Operation::Rectangle || operation == Operation::Line;
    if (draws && !printing) throw EPrinter("drawing outside a job");
}

void RecordingPrinter::BeginDoc() {
    Count(Operation::BeginDoc);
    if (printing) throw EPrinter("a job is already printing");
    jobs.push_back(RecordedJob{nextTitle, nextFileName, orientation, 1, false, false});
    printing = true;
    pageNumber = 1;
    // A new job starts with the device's defaults.
    font = RecordedFont{QStringLiteral("Arial"), 10, false};
    penWidth = 1;
    brushStyle = BrushStyle::Solid;
    brushColor = kWhite;
    transparentText = false;
}

void RecordingPrinter::NewPage() {
    Count(Operation::NewPage);
    if (!printing) throw EPrinter("no job to add a page to");
    ++pageNumber;
    ++jobs.back().pages;
}

void RecordingPrinter::EndDoc() {
    Count(Operation::EndDoc);
    if (!printing) throw EPrinter("no job to end");
    printing = false;
    jobs.back().ended = true;
}

void RecordingPrinter::Abort() noexcept {
    if (!printing) return;
    printing = false;
    jobs.back().aborted = true;
}

int RecordingPrinter::PageWidth() const {
    return orientation == Orientation::Portrait ? width : height;
}
int RecordingPrinter::PageHeight() const {
    return orientation == Orientation::Portrait ? height : width;
}

int RecordingPrinter::TextWidth(const QString& text) {
    return static_cast<int>(text.size()) * metrics.charWidth * font.size / 10;
}

int RecordingPrinter::TextHeight(const QString&) {
    return metrics.textHeight * font.size / 10;
}

Drawing RecordingPrinter::Record(Drawing::Kind kind, int x1, int y1, int x2, int y2, const QString& text) {
    return Drawing{kind, pageNumber, x1, y1, x2, y2, text, font, penWidth, brushStyle, brushColor, transparentText};
}

void RecordingPrinter::TextOut(int x, int y, const QString& text) {
    Count(Operation::TextOut);
    drawings.push_back(Record(Drawing::Kind::Text, x, y, x + TextWidth(text), y + TextHeight(text), text));
}

void RecordingPrinter::Rectangle(int x1, int y1, int x2, int y2) {
    Count(Operation::Rectangle);
    drawings.push_back(Record(Drawing::Kind::Rectangle, x1, y1, x2, y2));
}

void RecordingPrinter::Line(int x1, int y1, int x2, int y2) {
    Count(Operation::Line);
    drawings.push_back(Record(Drawing::Kind::Line, x1, y1, x2, y2));
}

void RecordingPrinter::SetBrushColor(Rgb color) {
    brushColor = color;
    brushStyle = BrushStyle::Solid;
}

}  // namespace printing
