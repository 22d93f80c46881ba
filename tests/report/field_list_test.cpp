// The page frame and the field list on the worked example's page: 960 x 990, text 42 high at 10 points
// (so LeftMargin 80, ColumnUnit 27, RowHeight 67 with grid, ListTop 44, 11 rows a page, 4 on page 1).

#include <gtest/gtest.h>

#include <ostream>

#include <QLocale>
#include <algorithm>
#include <cstring>
#include <map>

#include "report_fixture.h"

namespace {

using printing::BrushStyle;
using printing::Drawing;

constexpr int kLeft = 80;
constexpr int kUnit = 27;
constexpr int kRow = 67;
constexpr int kListTop = 44;
constexpr int kPageOneListTop = kListTop + 7 * kRow;

std::vector<Drawing> OnPage(const std::vector<Drawing>& drawings, int page) {
    std::vector<Drawing> out;
    std::copy_if(drawings.begin(), drawings.end(), std::back_inserter(out),
                 [page](const Drawing& d) { return d.page == page; });
    return out;
}

// x of each header caption, in column units from the left margin.
std::map<QString, int> CaptionUnits(const ReportFixture& fixture) {
    std::map<QString, int> units;
    for (const auto& text : OnPage(fixture.Texts(), 1))
        if (text.y1 == kPageOneListTop) units[text.text] = (text.x1 - kLeft) / kUnit;
    return units;
}

// The texts of the field list alone: below page 1's information block, above the footer.
std::vector<Drawing> ListTextsEqualTo(const ReportFixture& fixture, const QString& text) {
    std::vector<Drawing> out;
    for (const auto& drawing : fixture.TextsEqualTo(text)) {
        if (drawing.page == 1 && drawing.y1 < kPageOneListTop) continue;
        if (drawing.font.size == 7) continue;
        out.push_back(drawing);
    }
    return out;
}

struct OrderCase {
    const char* name;
    std::vector<std::pair<const char*, const char*>> order;  // "Order" keys written
    std::map<QString, int> captionUnits;
    std::vector<int> separatorUnits;  // positions 1 to 7, in column units
};

void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

class ColumnPlacement : public ::testing::TestWithParam<OrderCase> {};

TEST_P(ColumnPlacement, FollowsTheConfiguredPositions) {
    const auto& c = GetParam();
    // Narrow characters, so that no caption is cut.
    ReportFixture fixture(DescribeStringFields(1), 960, 990, 4);
    for (const auto& [key, value] : c.order) fixture.Set("Order", key, value);
    ASSERT_TRUE(fixture.Print());
    EXPECT_EQ(CaptionUnits(fixture), c.captionUnits);

    std::vector<int> separators;
    for (const auto& line : OnPage(fixture.Lines(), 1)) {
        if (line.y1 != kPageOneListTop - kRow / 4) continue;  // the header row's lines
        EXPECT_EQ((line.x1 - kLeft + 25) % kUnit, 0);
        separators.push_back((line.x1 - kLeft + 25) / kUnit);
    }
    EXPECT_EQ(separators, c.separatorUnits);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, ColumnPlacement,
    ::testing::Values(OrderCase{"AllKeysMissing",
                                {},
                                {{"No.", 0},
                                 {"Name", 2},
                                 {"Type", 7},
                                 {"Size", 11},
                                 {"Min.Val", 13},
                                 {"Max.Val", 18},
                                 {"Default", 23},
                                 {"Index", 28}},
                                {2, 7, 11, 13, 18, 23, 28}},
                      OrderCase{"SizeBeforeType",
                                {{"Size", "2"}, {"Type", "3"}},
                                {{"No.", 0},
                                 {"Name", 2},
                                 {"Size", 7},
                                 {"Type", 9},
                                 {"Min.Val", 13},
                                 {"Max.Val", 18},
                                 {"Default", 23},
                                 {"Index", 28}},
                                {2, 7, 9, 13, 18, 23, 28}},
                      OrderCase{"Reversed",
                                {{"Number", "7"},
                                 {"Name", "6"},
                                 {"Type", "5"},
                                 {"Size", "4"},
                                 {"MinVal", "3"},
                                 {"MaxVal", "2"},
                                 {"DefVal", "1"},
                                 {"Index", "0"}},
                                {{"Index", 0},
                                 {"Default", 2},
                                 {"Max.Val", 7},
                                 {"Min.Val", 12},
                                 {"Size", 17},
                                 {"Type", 19},
                                 {"Name", 23},
                                 {"No.", 28}},
                                {2, 7, 12, 17, 19, 23, 28}},
                      // Name loses position 0 to Number and keeps its old x (0); Index takes position 1 and again 7.
                      OrderCase{"DuplicatePosition",
                                {{"Name", "0"}},
                                {{"No.", 0},
                                 {"Name", 0},
                                 {"Type", 4},
                                 {"Size", 8},
                                 {"Min.Val", 10},
                                 {"Max.Val", 15},
                                 {"Default", 20},
                                 {"Index", 25}},
                                {2, 4, 8, 10, 15, 20, 25}},
                      // A position out of range is claimed by nobody: Index fills position 4.
                      OrderCase{"PositionOutOfRange",
                                {{"MinVal", "9"}},
                                {{"No.", 0},
                                 {"Name", 2},
                                 {"Type", 7},
                                 {"Size", 11},
                                 {"Min.Val", 0},
                                 {"Max.Val", 15},
                                 {"Default", 20},
                                 {"Index", 25}},
                                {2, 7, 11, 13, 15, 20, 25}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FieldList, RowsStandOneEmptyBandBelowTheHeaderOnEveryPage) {
    ReportFixture fixture(DescribeStringFields(20));
    ASSERT_TRUE(fixture.Print());
    ASSERT_EQ(fixture.printer->Jobs()[0].pages, 3);
    const struct {
        const char* name;
        int page;
        int top;
    } expected[] = {{"F1", 1, kPageOneListTop + 2 * kRow}, {"F4", 1, kPageOneListTop + 5 * kRow},
                    {"F5", 2, kListTop + 2 * kRow},        {"F15", 2, kListTop + 12 * kRow},
                    {"F16", 3, kListTop + 2 * kRow},       {"F20", 3, kListTop + 6 * kRow}};
    for (const auto& e : expected) {
        const auto texts = ListTextsEqualTo(fixture, QString::fromLatin1(e.name));
        ASSERT_EQ(texts.size(), 1u) << e.name;
        EXPECT_EQ(texts[0].page, e.page) << e.name;
        EXPECT_EQ(texts[0].y1, e.top) << e.name;
        EXPECT_EQ(texts[0].x1, kLeft + 2 * kUnit) << e.name;
    }
    // The bold header row on every page, at the page's ListTop.
    const auto captions = ListTextsEqualTo(fixture, QStringLiteral("Name"));
    ASSERT_EQ(captions.size(), 3u);
    EXPECT_EQ(captions[0].y1, kPageOneListTop);
    EXPECT_EQ(captions[1].y1, kListTop);
    EXPECT_EQ(captions[2].y1, kListTop);
    for (const auto& caption : captions) EXPECT_TRUE(caption.font.bold);
    EXPECT_FALSE(fixture.TextsEqualTo(QStringLiteral("F1"))[0].font.bold);
}

TEST(FieldList, FiftyFieldsTakeSixPagesOrFiveWithoutTheBlock) {
    ReportFixture withBlock(DescribeStringFields(50));
    ASSERT_TRUE(withBlock.Print());
    EXPECT_EQ(withBlock.printer->Jobs()[0].pages, 6);

    ReportFixture withoutBlock(DescribeStringFields(50));
    withoutBlock.Set("Options", "PrintHeader", "0");
    ASSERT_TRUE(withoutBlock.Print());
    EXPECT_EQ(withoutBlock.printer->Jobs()[0].pages, 5);
    EXPECT_EQ(withoutBlock.TextsEqualTo(QStringLiteral("F1"))[0].y1, kListTop + 2 * kRow);

    // 22 fields fill two pages exactly: no empty third page.
    ReportFixture exact(DescribeStringFields(22));
    exact.Set("Options", "PrintHeader", "0");
    ASSERT_TRUE(exact.Print());
    EXPECT_EQ(exact.printer->Jobs()[0].pages, 2);
}

TEST(FieldList, ZebraShadesTheFirstThirdFifthRowOfEveryPage) {
    ReportFixture fixture(DescribeStringFields(12));
    fixture.Set("Options", "PrintHeader", "0");
    ASSERT_TRUE(fixture.Print());
    for (int page = 1; page <= 2; ++page) {
        const auto boxes = OnPage(fixture.Rectangles(), page);
        ASSERT_GE(boxes.size(), 2u);
        EXPECT_EQ(boxes[0].penWidth, 8);  // the header box, never filled
        EXPECT_EQ(boxes[0].brushStyle, BrushStyle::Clear);
        for (std::size_t row = 1; row < boxes.size(); ++row) {
            const bool shaded = row % 2 == 1;
            EXPECT_EQ(boxes[row].penWidth, 1);
            EXPECT_EQ(boxes[row].brushStyle, shaded ? BrushStyle::Solid : BrushStyle::Clear) << page << "/" << row;
            if (shaded) {
                EXPECT_EQ(boxes[row].brushColor, (printing::Rgb{229, 229, 229}));
            }
            EXPECT_EQ(boxes[row].x1, kLeft - 25);
            EXPECT_EQ(boxes[row].x2, kLeft + 30 * kUnit);
            EXPECT_EQ(boxes[row].y1, kListTop + (static_cast<int>(row) + 1) * kRow - kRow / 4);
            EXPECT_EQ(boxes[row].y2, boxes[row].y1 + kRow);
        }
    }
    // Texts of shaded rows are drawn over the fill with a transparent background.
    for (const auto& text : fixture.Texts()) EXPECT_TRUE(text.transparentText);
}

TEST(FieldList, GridOffPrintsOnlyTextInCloserRows) {
    ReportFixture fixture(DescribeStringFields(3));
    fixture.Set("Options", "PrintGrid", "0");
    fixture.Set("Options", "PrintHeader", "0");  // the information block has a frame of its own
    ASSERT_TRUE(fixture.Print());
    EXPECT_TRUE(fixture.Rectangles().empty());
    EXPECT_TRUE(fixture.Lines().empty());
    const int row = 42 + 5;
    const int listTop = (row / 3) * 2;
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("F2"))[0].y1, listTop + 3 * row);
}

TEST(FieldList, ZebraWithoutShadingOptionLeavesRowsWhite) {
    ReportFixture fixture(DescribeStringFields(3));
    fixture.Set("Options", "PrintZebraPattern", "0");
    ASSERT_TRUE(fixture.Print());
    for (const auto& box : fixture.Rectangles()) EXPECT_EQ(box.brushStyle, BrushStyle::Clear);
}

TEST(FieldList, TextsWiderThanTheirColumnAreCutAtTheEnd) {
    // Name is 5 units: 135 wide, so a text must stay under 105 (10 units a character).
    ReportFixture fixture(Describe({FieldLayout{"ABCDEFGHIJKLMNOP"}, FieldLayout{"ABCDEFGHIJ"}}));
    ASSERT_TRUE(fixture.Print());
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("ABCDEFGHIJ")).size(), 2u);
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("ABCDEFGHIJK")).empty());
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("Min.Val")).size(), 1u);

    // A text exactly as wide as the room is cut too: on a page 976 wide (unit 28) Name leaves 5 x 28 - 30 = 110.
    ReportFixture boundary(Describe({FieldLayout{"ABCDEFGHIJK"}}), 976, 990);
    ASSERT_TRUE(boundary.Print());
    EXPECT_EQ(boundary.report->Context().ColumnUnit, 28);
    EXPECT_EQ(boundary.TextsEqualTo(QStringLiteral("ABCDEFGHIJ")).size(), 1u);
    EXPECT_TRUE(boundary.TextsEqualTo(QStringLiteral("ABCDEFGHIJK")).empty());

    // On a narrow page (unit 9) captions are cut too: 5 units leave room for one character.
    ReportFixture narrow(DescribeStringFields(1), 320, 990);
    ASSERT_TRUE(narrow.Print());
    EXPECT_EQ(narrow.report->Context().ColumnUnit, 9);
    EXPECT_EQ(narrow.TextsEqualTo(QStringLiteral("M")).size(), 2u);  // "Min.Val" and "Max.Val"
    EXPECT_EQ(narrow.TextsEqualTo(QStringLiteral("No.")).size(), 0u);
}

TEST(FieldList, FooterOnEveryPageInArial7WhateverTheReportFont) {
    ReportFixture fixture(DescribeStringFields(20));
    fixture.font = PrintFont{QStringLiteral("Courier New"), 12};
    ASSERT_TRUE(fixture.Print());
    const int footerTop = 990 - 42 * 7 / 10;
    const QString date =
        QStringLiteral("Date: ") + QLocale::system().toString(QDate(2024, 3, 15), QLocale::ShortFormat);
    for (int page = 1; page <= 3; ++page) {
        const auto texts = OnPage(fixture.Texts(), page);
        const QString pageText = QStringLiteral("Page:  %1").arg(page);
        int found = 0;
        for (const auto& text : texts) {
            if (text.y1 != footerTop) continue;
            ++found;
            EXPECT_EQ(text.font.name, QStringLiteral("Arial"));
            EXPECT_EQ(text.font.size, 7);
            const int width = static_cast<int>(text.text.size()) * 7;
            if (text.text == QStringLiteral("Quarvel V1.6")) {
                EXPECT_EQ(text.x1, kLeft - 25);
            } else if (text.text == pageText) {
                EXPECT_EQ(text.x1 + width, kLeft + 30 * kUnit);
            } else if (text.text == date) {
                EXPECT_EQ(text.x1, kLeft + 15 * kUnit - width / 2);
            } else {
                ADD_FAILURE() << "unexpected footer text " << text.text.toStdString();
            }
        }
        EXPECT_EQ(found, 3) << "page " << page;
        // Everything else on the page is in the report font.
        for (const auto& text : texts) {
            if (text.y1 == footerTop) continue;
            EXPECT_EQ(text.font.name, QStringLiteral("Courier New"));
            EXPECT_EQ(text.font.size, 12);
        }
    }
}

TEST(FieldList, FooterWithoutPageNumberAndDate) {
    ReportFixture fixture(DescribeStringFields(1));
    fixture.Set("Options", "PrintPageNr", "0");
    fixture.Set("Options", "PrintDate", "0");
    ASSERT_TRUE(fixture.Print());
    for (const auto& text : fixture.Texts()) {
        EXPECT_FALSE(text.text.startsWith(QStringLiteral("Page:")));
        EXPECT_FALSE(text.text.startsWith(QStringLiteral("Date:")));
    }
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("Quarvel V1.6")).size(), 1u);
}

engine::ValueArea Int32Area(std::int32_t value) {
    engine::ValueArea area{};
    std::memcpy(area.data(), &value, sizeof value);
    return area;
}

TEST(FieldList, CellsOfARow) {
    // The first field has no field object; the others must still find their own descriptor and checks.
    engine::TableDescription table = Describe({
        FieldLayout{"SKIPPED", engine::kFldUInt32, 0, 0, 0, 4},
        FieldLayout{"ID", engine::kFldInt32, engine::kSubAutoInc, 0, 0, 4, true},
        FieldLayout{"QTY", engine::kFldInt32, 0, 0, 0, 4},
        FieldLayout{"CITY", engine::kFldZString, 0, 20, 0, 20},
    });
    engine::ValidityCheck check;
    check.fieldNumber = 3;
    check.hasMinimum = check.hasMaximum = true;
    check.minimum = Int32Area(-5);
    check.maximum = Int32Area(500);
    table.validityChecks.push_back(check);
    table.properties.validityCheckCount = 1;
    ReportFixture fixture(table, 960, 990, 4);
    fixture.Set("Options", "OffsetFirstField", "1");
    ASSERT_TRUE(fixture.Print());

    const auto at = [&](const QString& text) {
        const auto texts = ListTextsEqualTo(fixture, text);
        EXPECT_EQ(texts.size(), 1u) << text.toStdString();
        return texts.empty() ? std::pair{0, 0} : std::pair{texts[0].x1, texts[0].y1};
    };
    const int firstRow = kPageOneListTop + 2 * kRow;
    EXPECT_EQ(at(QStringLiteral("Auto-Inc")), (std::pair{kLeft + 7 * kUnit, firstRow}));
    EXPECT_EQ(at(QStringLiteral("ID")), (std::pair{kLeft + 2 * kUnit, firstRow}));
    EXPECT_EQ(at(QStringLiteral("Integer")), (std::pair{kLeft + 7 * kUnit, firstRow + kRow}));
    EXPECT_EQ(at(QStringLiteral("-5")), (std::pair{kLeft + 13 * kUnit, firstRow + kRow}));
    EXPECT_EQ(at(QStringLiteral("500")), (std::pair{kLeft + 18 * kUnit, firstRow + kRow}));
    EXPECT_EQ(at(QStringLiteral("20")), (std::pair{kLeft + 11 * kUnit, firstRow + 2 * kRow}));
    // Numbered from OffsetFirstField; the mark stands a column unit less 25 into the Index column.
    EXPECT_EQ(at(QStringLiteral("3")), (std::pair{kLeft, firstRow + 2 * kRow}));
    EXPECT_EQ(at(QStringLiteral("*")), (std::pair{kLeft + 28 * kUnit + kUnit - 25, firstRow}));
    EXPECT_TRUE(ListTextsEqualTo(fixture, QStringLiteral("SKIPPED")).empty());
}

}  // namespace
