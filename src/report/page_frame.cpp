// The page frame: column placement, fitting texts to columns, the footer and the page loop.

#include <QLocale>

#include "report/structure_report.h"

namespace {

constexpr qsizetype kMaxTextLength = 255;
constexpr qsizetype kMaxFooterTextLength = 25;

void ChopLastCharacter(QString& text) {
    text.chop(1);
    if (!text.isEmpty() && text.back().isHighSurrogate()) text.chop(1);
}

}  // namespace

void StructureReport::PlaceColumn(int position) {
    // The first of Number to DefVal configured for this position takes it; Index fills any position left over.
    FieldColumn chosen = FieldColumn::Index;
    for (const auto& column : kFieldColumns) {
        if (column.column != FieldColumn::Index && context.ColumnOrder[ColumnSlot(column.column)] == position) {
            chosen = column.column;
            break;
        }
    }
    context.ColumnX[ColumnSlot(chosen)] = context.NextColumnX;
    context.NextColumnX += kFieldColumns[ColumnSlot(chosen)].width * context.ColumnUnit;
}

QString StructureReport::FitText(int width, const QString& text) {
    QString result = text.left(kMaxTextLength);
    const int limit = width * context.ColumnUnit - 30;
    while (!result.isEmpty() && canvas->TextWidth(result) >= limit) ChopLastCharacter(result);
    return result;
}

void StructureReport::PrintPageFooter() {
    canvas->SetFontName(QStringLiteral("Arial"));
    canvas->SetFontSize(7);
    const int y = printer->PageHeight() - canvas->TextHeight(QStringLiteral("Dummy"));
    canvas->TextOut(context.LeftMargin - 25, y, QStringLiteral("Quarvel V1.6"));
    if (context.PrintPageNr) {
        const QString page = (tr("Page:  ") + QString::number(printer->PageNumber())).left(kMaxFooterTextLength);
        canvas->TextOut(context.LeftMargin + kTableUnits * context.ColumnUnit - canvas->TextWidth(page), y, page);
    }
    if (context.PrintDate) {
        const QString date =
            (tr("Date: ") + QLocale::system().toString(today(), QLocale::ShortFormat)).left(kMaxFooterTextLength);
        canvas->TextOut(context.LeftMargin + 15 * context.ColumnUnit - canvas->TextWidth(date) / 2, y, date);
    }
    canvas->SetFontName(printFont.name);
    canvas->SetFontSize(printFont.size);
}

void StructureReport::StartReportPage(int page) {
    context.ZebraToggle = false;
    canvas->SetBrushColor(printing::kWhite);
    canvas->SetTransparentTextBackground();
    canvas->SetBrushStyle(printing::BrushStyle::Clear);
    PrintPageFooter();
    // The information block takes the 7 rows above the field list on page 1 only.
    if (context.PrintHeader && page == 1) context.ListTop += kInfoBlockRows * geometry.rowHeight;
    if (context.PrintHeader && page == 2) context.ListTop -= kInfoBlockRows * geometry.rowHeight;
}

void StructureReport::RunPageLoop() {
    const int fieldCount = static_cast<int>(description.fields.size());
    for (int page = 1; page <= geometry.pageCount; ++page) {
        StartReportPage(page);
        if (context.PrintHeader && page == 1) PrintTableInfoBlock();
        PrintFieldListHeader();
        const int rowsOnPage = context.PrintHeader && page == 1 ? geometry.firstPageLines : geometry.linesPerPage;
        PrepareRowDrawing();
        lineOnPage = 0;
        for (int line = 1; line <= rowsOnPage && fieldIndex < fieldCount; ++line) {
            lineOnPage = line;
            PrintFieldRow(fieldIndex, lineOnPage);
            ++fieldIndex;
        }
        // A new page only while fields remain: no empty page after the last row.
        if (fieldIndex >= fieldCount) return;
        if (page < geometry.pageCount) printer->NewPage();
    }
}
