#pragma once

// What the report draws on: a print job on some printer and the canvas of its current page.
// Positions are device units with the origin at the top left of the printable area.

#include <QString>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace printing {

// Any failure of the printer or its job (cannot start, cannot write the file, cannot submit).
class EPrinter : public std::runtime_error {
  public:
    explicit EPrinter(const std::string& message) : std::runtime_error(message) {}
};

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};
inline constexpr Rgb kWhite{255, 255, 255};

enum class BrushStyle { Clear, Solid };
enum class Orientation { Portrait, Landscape };

class Canvas {
  public:
    virtual ~Canvas() = default;

    virtual void SetFontName(const QString& name) = 0;
    virtual void SetFontSize(int points) = 0;
    virtual void SetBold(bool bold) = 0;

    // Metrics of the current font on the printer device.
    virtual int TextWidth(const QString& text) = 0;
    virtual int TextHeight(const QString& text) = 0;
    // (x, y) is the top left of the text.
    virtual void TextOut(int x, int y, const QString& text) = 0;

    // Outlined with the pen, filled with the brush unless the brush is clear; (x2, y2) lies just outside.
    virtual void Rectangle(int x1, int y1, int x2, int y2) = 0;
    virtual void Line(int x1, int y1, int x2, int y2) = 0;
    virtual void SetPenWidth(int width) = 0;
    // Choosing a colour makes a clear brush solid, as choosing the clear style drops the fill.
    virtual void SetBrushColor(Rgb color) = 0;
    virtual void SetBrushStyle(BrushStyle style) = 0;
    // Text is drawn without filling its background.
    virtual void SetTransparentTextBackground() = 0;
};

class Printer {
  public:
    virtual ~Printer() = default;

    // What the user sees as the printer's name ("PDF files in /home/ann/out", "Laser_2").
    virtual QString Name() const = 0;

    virtual void SetTitle(const QString& title) = 0;
    // The table file the next job is about; the PDF printer names its file after it.
    virtual void SetDocumentFileName(const QString& fileName) = 0;
    virtual void SetOrientation(Orientation orientation) = 0;

    // The page number is 1 after BeginDoc and grows with each NewPage.
    virtual void BeginDoc() = 0;
    virtual void NewPage() = 0;
    virtual void EndDoc() = 0;
    // Drops the job: nothing is printed and no file is left behind. Never throws.
    virtual void Abort() noexcept = 0;
    virtual bool Printing() const = 0;
    virtual int PageNumber() const = 0;

    // Size of the printable area in device units, for the current orientation.
    virtual int PageWidth() const = 0;
    virtual int PageHeight() const = 0;

    virtual Canvas& GetCanvas() = 0;

    // The file that the last ended job became, for a printer that writes files; empty otherwise.
    virtual QString DeliveredFile() const { return {}; }
};

}  // namespace printing
