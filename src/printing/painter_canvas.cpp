#include "printing/painter_canvas.h"

#include <QFontMetrics>
#include <QPainter>

#include "printing/printer_failure.h"

namespace printing {

PainterCanvas::PainterCanvas(const Printer& printer, QPainter& jobPainter, QPaintDevice& paintDevice)
    : owner(printer),
      painter(jobPainter),
      device(paintDevice),
      pen(QBrush(Qt::black), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin),
      brush(Qt::white) {}

void PainterCanvas::Begin() {
    font = QFont(QStringLiteral("Arial"), 10);
    pen.setWidth(1);
    brush = QBrush(Qt::white);
    ApplyFont();
    painter.setPen(pen);
    painter.setBrush(brush);
}

void PainterCanvas::RequireJob() const {
    if (!painter.isActive())
        throw PrinterFailure(QT_TRANSLATE_NOOP("QtPrinter", "no job is printing on %1"), owner.Name());
}

void PainterCanvas::ApplyFont() {
    if (painter.isActive()) painter.setFont(font);
}

void PainterCanvas::SetFontName(const QString& name) {
    font.setFamily(name);
    ApplyFont();
}

void PainterCanvas::SetFontSize(int points) {
    font.setPointSize(points > 0 ? points : 1);
    ApplyFont();
}

void PainterCanvas::SetBold(bool bold) {
    font.setBold(bold);
    ApplyFont();
}

int PainterCanvas::TextWidth(const QString& text) {
    return QFontMetrics(font, &device).horizontalAdvance(text);
}

int PainterCanvas::TextHeight(const QString&) {
    return QFontMetrics(font, &device).height();
}

void PainterCanvas::TextOut(int x, int y, const QString& text) {
    RequireJob();
    painter.drawText(QPoint(x, y + QFontMetrics(font, &device).ascent()), text);
}

void PainterCanvas::Rectangle(int x1, int y1, int x2, int y2) {
    RequireJob();
    painter.setPen(pen);
    painter.setBrush(brush);
    painter.drawRect(QRect(x1, y1, x2 - x1, y2 - y1));
}

void PainterCanvas::Line(int x1, int y1, int x2, int y2) {
    RequireJob();
    painter.setPen(pen);
    painter.drawLine(x1, y1, x2, y2);
}

void PainterCanvas::SetPenWidth(int width) {
    pen.setWidth(width);
}

void PainterCanvas::SetBrushColor(Rgb color) {
    brush = QBrush(QColor(color.red, color.green, color.blue));
}

void PainterCanvas::SetBrushStyle(BrushStyle style) {
    brush.setStyle(style == BrushStyle::Solid ? Qt::SolidPattern : Qt::NoBrush);
}

void PainterCanvas::SetTransparentTextBackground() {
    if (painter.isActive()) painter.setBackgroundMode(Qt::TransparentMode);
}

}  // namespace printing
