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
    return QString::number(size) + u' ' + QString::fromLatin1(unit);
}

std::int32_t Count(std::size_t n) {
    return static_cast<std::int32_t>(std::min<std::size_t>(n, std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

void StructureReport::PrintTableInfoBlock() {
    const engine::TableFacts& facts = description.facts;
    const std::array<InfoRow, kInfoBlockTextRows> rows{{
        {"Name of table", fileName, "Phy. Recordsize", WithUnit(facts.physicalRecordSize, "Bytes")},
        {"Type of table", QString::fromStdString(facts.type).left(kMaxTableTypeLength), "Log. Recordsize",
         WithUnit(facts.logicalRecordSize, "Bytes")},
        {"Language Driver", report::LanguageDriverText(facts), "File Blocksize", WithUnit(facts.blockSizeKB, "KBytes")},
        {"Used Fields", QString::number(description.fields.size()), "Primary Keysize",
         WithUnit(facts.primaryKeySize, "Bytes")},
        {"Used Indexes", report::SizeText(Count(description.indexes.size())), "Uni-directional",
         report::YesNoText(facts.uniDirectional)},
        {"Used Passwords", report::SizeText(facts.passwordCount), "Strict integrity",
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
    const auto label = [&](const char* text) { return FitText(kInfoCellUnits, QString::fromLatin1(text)) + u':'; };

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
