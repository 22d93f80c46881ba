// The index section: after the field list, one row per index of the table, breaking pages by itself.

#include <array>

#include "report/field_texts.h"
#include "report/structure_report.h"

namespace {

struct IndexColumn {
    int startUnits;    // text start, in units from the left margin
    int headingUnits;  // width the heading is fitted to
    int cellUnits;     // width a row's text is fitted to
};

inline constexpr std::array<IndexColumn, 4> kIndexColumns{{{0, 5, 6}, {6, 17, 18}, {24, 3, 3}, {27, 3, 3}}};

struct IndexSectionKind {
    std::array<const char*, 4> headings;
};

// dBASE and FoxPro tables list all their tags; other tables their secondary indexes.
constexpr IndexSectionKind kDbaseSection{{QT_TRANSLATE_NOOP("StructureReport", "Indexes"),
                                          QT_TRANSLATE_NOOP("StructureReport", "Used Field(s) or Expression"),
                                          QT_TRANSLATE_NOOP("StructureReport", "Unique"),
                                          QT_TRANSLATE_NOOP("StructureReport", "Desc.")}};
constexpr IndexSectionKind kOtherSection{
    {QT_TRANSLATE_NOOP("StructureReport", "Sec. Indexes"), QT_TRANSLATE_NOOP("StructureReport", "Used Field(s)"),
     QT_TRANSLATE_NOOP("StructureReport", "Maintained"), QT_TRANSLATE_NOOP("StructureReport", "Cased")}};

void DrawIndexRowBox(printing::Canvas& canvas, int left, int unit, int textTop, int rowHeight) {
    const int top = textTop - rowHeight / 4;
    const int bottom = top + rowHeight;
    canvas.Rectangle(left - 25, top, left + kTableUnits * unit, bottom);
    for (std::size_t column = 1; column < kIndexColumns.size(); ++column) {
        const int x = left + kIndexColumns[column].startUnits * unit - 25;
        canvas.Line(x, top, x, bottom);
    }
}

}  // namespace

void StructureReport::PrintIndexSection(int line, int linesPerPage, int firstPageLines, int rowHeight) {
    const std::vector<engine::DescribedIndex>& indexes = description.indexes;
    const std::string& tableType = description.facts.type;
    // FoxPro's structural index is a production index like dBASE's: what the Paradox columns say is not true of it.
    const bool dbase = tableType == "DBASE" || tableType == "FOXPRO";
    const IndexSectionKind& kind = dbase ? kDbaseSection : kOtherSection;
    // Only a primary index is left out: an unkeyed Paradox table has none, and its first index is a secondary one.
    const bool skipsPrimary = !dbase && !indexes.empty() && indexes.front().primary;
    const std::size_t firstListed = skipsPrimary ? 1 : 0;
    if (indexes.size() <= firstListed) return;

    const int left = context.LeftMargin;
    const int unit = context.ColumnUnit;
    const auto rowLimit = [&] { return printer->PageNumber() <= 1 ? firstPageLines : linesPerPage; };
    const auto rowY = [&](int row) { return context.ListTop + (row + 1) * rowHeight; };
    const auto textX = [&](std::size_t column) { return left + kIndexColumns[column].startUnits * unit; };
    // The pages the section adds get their footer and nothing else.
    const auto startPage = [&] {
        printer->NewPage();
        PrintPageFooter();
        context.ListTop = 0;
    };

    int row = line + 3;
    // The heading moves to a new page unless its first index row fits too: two rows lower, past the last
    // row a page holds, that row would be printed over the footer.
    if (row + 2 > rowLimit()) {
        startPage();
        row = 0;
    }

    context.ZebraToggle = false;
    canvas->SetBrushColor(printing::kWhite);
    canvas->SetTransparentTextBackground();
    canvas->SetBrushStyle(printing::BrushStyle::Clear);
    if (context.PrintGrid) {
        canvas->SetPenWidth(8);
        DrawIndexRowBox(*canvas, left, unit, rowY(row), rowHeight);
    }
    canvas->SetBold(true);
    for (std::size_t column = 0; column < kIndexColumns.size(); ++column) {
        canvas->TextOut(textX(column), rowY(row),
                        FitText(kIndexColumns[column].headingUnits, tr(kind.headings[column])));
    }
    canvas->SetBold(false);

    ++row;  // an empty row below the heading
    context.ZebraToggle = false;
    const int markOffset = (3 * unit) / 2 - 25;  // the marks stand in the middle of their narrow columns
    for (std::size_t j = firstListed; j < indexes.size(); ++j) {
        const engine::DescribedIndex& index = indexes[j];
        ++row;
        if (context.PrintGrid) {
            ChooseZebraFill();
            canvas->SetPenWidth(1);
            DrawIndexRowBox(*canvas, left, unit, rowY(row), rowHeight);
            FlipZebra();
        }

        const int y = rowY(row);
        canvas->TextOut(textX(0), y, FitText(kIndexColumns[0].cellUnits, QString::fromStdString(index.name)));
        canvas->TextOut(textX(1), y, FitText(kIndexColumns[1].cellUnits, QString::fromStdString(index.JoinedFields())));
        if (dbase && !index.expression.empty()) {
            canvas->TextOut(textX(1), y, FitText(kIndexColumns[1].cellUnits, QString::fromStdString(index.expression)));
        }
        const bool thirdMark = dbase ? index.unique : index.maintained;
        const bool fourthMark = dbase ? index.descending : !index.caseInsensitive;
        canvas->TextOut(textX(2) + markOffset, y,
                        FitText(kIndexColumns[2].cellUnits, report::IndexMarkText(thirdMark, context.IndexMarker)));
        canvas->TextOut(textX(3) + markOffset, y,
                        FitText(kIndexColumns[3].cellUnits, report::IndexMarkText(fourthMark, context.IndexMarker)));

        if (row >= rowLimit() && j + 1 < indexes.size()) {
            startPage();
            row = -1;
        }
    }
}
