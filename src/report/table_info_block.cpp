// The table information block: twelve facts about the whole table in a framed two-column block on page 1.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "report/field_texts.h"
#include "report/structure_report.h"

namespace {

constexpr int kInfoCellUnits = 7;
constexpr int kInfoValueUnits = 8;         // a value stands this far right of its label
constexpr int kInfoRightColumnUnits = 15;  // the right half of the table's 30 units
constexpr int kInfoBlockTextRows = 6;
constexpr int kFrameExtraWithoutGrid = 10;  // rows are closer without grid: room below the last row's text
constexpr qsizetype kMaxTableTypeLength = 32;

struct InfoRow {
    const char* leftLabel;
    QString leftValue;
    const char* rightLabel;
    QString rightValue;
};

QString WithUnit(std::uint16_t size, const char* unit) {
    return QString::number(size) + u' ' + QCoreApplication::translate("StructureReport", unit);
}

std::int32_t Count(std::size_t n) {
    return static_cast<std::int32_t>(std::min<std::size_t>(n, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void StructureReport::PrintTableInfoBlock() {
    const engine::TableFacts& facts = description.facts;
    const std::array<InfoRow, kInfoBlockTextRows> rows{{
        {QT_TR_NOOP("Name of table"), fileName, QT_TR_NOOP("Phy. Recordsize"),
         WithUnit(facts.physicalRecordSize, QT_TR_NOOP("Bytes"))},
        {QT_TR_NOOP("Type of table"), QString::fromStdString(facts.type).left(kMaxTableTypeLength),
         QT_TR_NOOP("Log. Recordsize"), WithUnit(facts.logicalRecordSize, QT_TR_NOOP("Bytes"))},
        {QT_TR_NOOP("Language Driver"), report::LanguageDriverText(facts), QT_TR_NOOP("File Blocksize"),
         WithUnit(facts.blockSizeKB, QT_TR_NOOP("KBytes"))},
        {QT_TR_NOOP("Used Fields"), QString::number(description.fields.size()), QT_TR_NOOP("Primary Keysize"),
         WithUnit(facts.primaryKeySize, QT_TR_NOOP("Bytes"))},
        {QT_TR_NOOP("Used Indexes"), report::SizeText(Count(description.indexes.size())), QT_TR_NOOP("Uni-directional"),
         report::YesNoText(facts.uniDirectional)},
        {QT_TR_NOOP("Used Passwords"), report::SizeText(facts.passwordCount), QT_TR_NOOP("Strict integrity"),
         report::YesNoText(facts.strictIntegrity)},
    }};

    const int left = context.LeftMargin;
    const int unit = context.ColumnUnit;
    const int rowHeight = geometry.rowHeight;
    const int firstRowY = context.ListTop - kInfoBlockRows * rowHeight;
    const int frameTop = firstRowY - rowHeight / 4;
    const int frameBottom =
        frameTop + kInfoBlockTextRows * rowHeight + (context.PrintGrid ? 0 : kFrameExtraWithoutGrid);
    const int rightX = left + kInfoRightColumnUnits * unit;

    canvas->SetPenWidth(8);
    canvas->Rectangle(left - 25, frameTop, left + kTableUnits * unit, frameBottom);
    canvas->Line(rightX - 25, frameTop, rightX - 25, frameBottom);

    const auto rowY = [&](std::size_t row) { return firstRowY + static_cast<int>(row) * rowHeight; };
    // The colon comes after the cut, so that it always shows.
    const auto label = [&](const char* text) { return FitText(kInfoCellUnits, tr(text)) + u':'; };

    canvas->SetBold(true);
    for (std::size_t row = 0; row < rows.size(); ++row) canvas->TextOut(left, rowY(row), label(rows[row].leftLabel));
    for (std::size_t row = 0; row < rows.size(); ++row) canvas->TextOut(rightX, rowY(row), label(rows[row].rightLabel));
    canvas->TextOut(left + kInfoValueUnits * unit, rowY(0), FitText(kInfoCellUnits, rows[0].leftValue));
    canvas->SetBold(false);

    for (std::size_t row = 1; row < rows.size(); ++row)
        canvas->TextOut(left + kInfoValueUnits * unit, rowY(row), FitText(kInfoCellUnits, rows[row].leftValue));
    for (std::size_t row = 0; row < rows.size(); ++row)
        canvas->TextOut(rightX + kInfoValueUnits * unit, rowY(row), FitText(kInfoCellUnits, rows[row].rightValue));
}
