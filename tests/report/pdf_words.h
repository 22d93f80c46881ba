#pragma once

// The words of a PDF with their boxes, as pdftotext -bbox reads them, and the device units of the report
// (300 dpi from the printable area's corner) in the PDF's points (72 dpi from the paper's corner).

#include <QString>
#include <vector>

struct PdfWord {
    double xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    QString text;
    int page = 0;  // from 1
};

// Empty when pdftotext cannot read the file.
std::vector<PdfWord> ReadPdfWords(const QString& pdf);
std::vector<PdfWord> FindPdfWords(const std::vector<PdfWord>& words, const QString& text);
double DeviceUnitsToPoints(int deviceUnits);
