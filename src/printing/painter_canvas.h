#pragma once

#include <QBrush>
#include <QFont>
#include <QPen>

#include "printing/printer.h"

class QPaintDevice;
class QPainter;

namespace printing {

// The canvas of a job that a QPainter draws on a printer device. Text is measured on that device, so that it is
// laid out as the device prints it.
class PainterCanvas final : public Canvas {
  public:
    // owner names the printer in errors; painter draws on device while a job is printing.
    PainterCanvas(const Printer& owner, QPainter& painter, QPaintDevice& device);

    // The state every job starts with: Arial at 10 points, a pen one unit wide, a white brush.
    void Begin();

    void SetFontName(const QString& name) override;
    void SetFontSize(int points) override;
    void SetBold(bool bold) override;
    int TextWidth(const QString& text) override;
    int TextHeight(const QString& text) override;
    void TextOut(int x, int y, const QString& text) override;
    void Rectangle(int x1, int y1, int x2, int y2) override;
    void Line(int x1, int y1, int x2, int y2) override;
    void SetPenWidth(int width) override;
    void SetBrushColor(Rgb color) override;
    void SetBrushStyle(BrushStyle style) override;
    void SetTransparentTextBackground() override;

  private:
    void ApplyFont();
    void RequireJob() const;

    const Printer& owner;
    QPainter& painter;
    QPaintDevice& device;
    QFont font;
    QPen pen;
    QBrush brush;
};

}  // namespace printing
