/*
 * Runs pdftotext -bbox on a PDF and scans its output into words with their boxes and page numbers,
 * which tests then search by exact text. It also converts the report's 300-dpi device units,
 * counted from the printable area's corner, into PDF points counted from the paper's corner.
 */
#include "pdf_words.h"

#include <QProcess>
#include <QRegularExpression>

namespace {

// The Qt printer's printable area starts at its default margin of a quarter inch.
constexpr double kMarginPoints = 6.35 / 25.4 * 72;

// &amp; is replaced last, so an escaped entity such as &amp;lt; ends as the text &lt; and not as
// <.
QString Unescaped(QString text) {
    return text.replace(QStringLiteral("&lt;"), QStringLiteral("<"))
        .replace(QStringLiteral("&gt;"), QStringLiteral(">"))
        .replace(QStringLiteral("&quot;"), QStringLiteral("\""))
        .replace(QStringLiteral("&amp;"), QStringLiteral("&"));
}

}  // namespace

std::vector<PdfWord> ReadPdfWords(const QString& pdf) {
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    // A process that fails to start, outlasts QProcess's default 30-second wait or exits non-zero
    // yields no words.
    if (!pdftotext.waitForFinished() || pdftotext.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(pdftotext.readAllStandardOutput());
    // One pattern matches both page openings and words, so the scan meets them in document order
    // and each word takes the count of pages seen so far, 1 on the first page.
    static const QRegularExpression pattern(QString::fromLatin1(
        R"re(<page |<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::vector<PdfWord> words;
    int page = 0;
    for (auto match = pattern.globalMatch(html); match.hasNext();) {
        const auto m = match.next();
        if (m.captured(0).startsWith(QStringLiteral("<page"))) {
            ++page;
            continue;
        }
        words.push_back({m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(),
                         m.captured(4).toDouble(), Unescaped(m.captured(5)), page});
    }
    return words;
}

std::vector<PdfWord> FindPdfWords(const std::vector<PdfWord>& words, const QString& text) {
    std::vector<PdfWord> found;
    for (const auto& word : words)
        if (word.text == text) found.push_back(word);
    return found;
}

double DeviceUnitsToPoints(int deviceUnits) {
    // For example, 300 units are one inch: 18 + 72 = 90 points.
    return kMarginPoints + deviceUnits * 72.0 / 300.0;
}
