// The index section after the field list, on tables written by the fixture writers and read by the engine.
// Page 960 wide: LeftMargin 80, ColumnUnit 27; rows of 67 with grid. On a page 990 high a page holds
// 11 rows (4 on page 1 beside the information block); on the tall page 26 (19 on page 1).

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <span>

#include "table_file_report.h"

namespace {

using printing::BrushStyle;
using printing::Drawing;

constexpr int kLeft = 80;
constexpr int kUnit = 27;
constexpr int kRow = 67;
constexpr int kListTop = 44;
constexpr int kPageOneListTop = kListTop + 7 * kRow;
constexpr int kTallPage = 2000;
constexpr int kGrey = 229;  // the default 10 % shading

// Where a row's text stands, counted like the field list's rows.
int RowY(int listTop, int row) {
    return listTop + (row + 1) * kRow;
}

constexpr int kMarkOffset = (3 * kUnit) / 2 - 25;
constexpr int kThirdColumnMarkX = kLeft + 24 * kUnit + kMarkOffset;
constexpr int kFourthColumnMarkX = kLeft + 27 * kUnit + kMarkOffset;

// The texts of one printed row, by the x they start at.
struct IndexRow {
    int page = 0;
    int y = 0;
    QString name;
    QStringList secondColumn;  // the field list, then the key expression of a dBASE expression index
    QString third;
    QString fourth;
};

// The rows of the section below its heading, in printing order.
std::vector<IndexRow> SectionRows(const ReportFixture& fixture, const QString& heading) {
    const auto headings = fixture.TextsEqualTo(heading);
    if (headings.size() != 1) return {};
    std::vector<IndexRow> rows;
    bool inSection = false;
    for (const Drawing& text : fixture.Texts()) {
        if (text.page == headings[0].page && text.y1 == headings[0].y1 && text.text == heading) {
            inSection = true;
            continue;
        }
        if (!inSection || text.font.bold || text.text.startsWith(QStringLiteral("Quarvel")) ||
            text.text.startsWith(QStringLiteral("Page:")) || text.text.startsWith(QStringLiteral("Date:")))
            continue;
        if (text.x1 == kLeft) {
            rows.push_back(IndexRow{text.page, text.y1, text.text, {}, {}, {}});
        } else if (!rows.empty() && text.x1 == kLeft + 6 * kUnit) {
            rows.back().secondColumn << text.text;
        } else if (!rows.empty() && text.x1 == kThirdColumnMarkX) {
            rows.back().third = text.text;
        } else if (!rows.empty() && text.x1 == kFourthColumnMarkX) {
            rows.back().fourth = text.text;
        }
    }
    return rows;
}

// One row of the dBASE layout: tag, field list or expression, Unique and Desc. marks.
struct DbaseIndexRow {
    const char* name;
    QStringList secondColumn;
    const char* unique;
    const char* descending;
};

void ExpectDbaseRows(const std::vector<IndexRow>& rows, std::span<const DbaseIndexRow> expected) {
    ASSERT_EQ(rows.size(), expected.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(rows[i].name, QString::fromLatin1(expected[i].name));
        EXPECT_EQ(rows[i].secondColumn, expected[i].secondColumn);
        EXPECT_EQ(rows[i].third, QString::fromLatin1(expected[i].unique));
        EXPECT_EQ(rows[i].fourth, QString::fromLatin1(expected[i].descending));
    }
}

std::vector<Drawing> OnPage(const std::vector<Drawing>& drawings, int page) {
    std::vector<Drawing> out;
    std::copy_if(drawings.begin(), drawings.end(), std::back_inserter(out),
                 [page](const Drawing& d) { return d.page == page; });
    return out;
}

// The drawing whose top edge is at y (rectangles) on page, or nothing.
std::vector<Drawing> RectanglesAt(const ReportFixture& fixture, int page, int top) {
    std::vector<Drawing> out;
    for (const auto& r : OnPage(fixture.Rectangles(), page))
        if (r.y1 == top) out.push_back(r);
    return out;
}

TEST(IndexSection, DbaseTableWithOneTagPrintsHeadingBoxAndItsRow) {
    TableFileReport fixture(960, kTallPage, 4);
    const QString file = fixture.WriteDbase("ONETAG", CharacterFields(2), {Tag("BYNAME", "F2", true)});
    ASSERT_TRUE(fixture.Print(file)) << fixture.ui.events.join(u'|').toStdString();

    // Two field rows on page 1, so the heading stands three rows lower, at row 5.
    const int headingY = RowY(kPageOneListTop, 5);
    const char* headings[] = {"Indexes", "Used Field(s) or Expression", "Unique", "Desc."};
    const int headingUnits[] = {0, 6, 24, 27};
    for (int i = 0; i < 4; ++i) {
        const auto found = fixture.TextsEqualTo(QString::fromLatin1(headings[i]));
        ASSERT_EQ(found.size(), 1u) << headings[i];
        EXPECT_EQ(found[0].x1, kLeft + headingUnits[i] * kUnit) << headings[i];
        EXPECT_EQ(found[0].y1, headingY) << headings[i];
        EXPECT_TRUE(found[0].font.bold) << headings[i];
    }

    const auto headingBox = RectanglesAt(fixture, 1, headingY - kRow / 4);
    ASSERT_EQ(headingBox.size(), 1u);
    EXPECT_EQ(headingBox[0].penWidth, 8);
    EXPECT_EQ(headingBox[0].brushStyle, BrushStyle::Clear);
    EXPECT_EQ((std::pair{headingBox[0].x1, headingBox[0].x2}), (std::pair{kLeft - 25, kLeft + 30 * kUnit}));
    std::vector<int> headingLines;
    for (const auto& line : fixture.Lines())
        if (line.y1 == headingY - kRow / 4) headingLines.push_back(line.x1);
    EXPECT_EQ(headingLines,
              (std::vector<int>{kLeft + 6 * kUnit - 25, kLeft + 24 * kUnit - 25, kLeft + 27 * kUnit - 25}));

    // One empty row, then the tag: its field and the mark under Unique, none under Desc.
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].y, RowY(kPageOneListTop, 7));
    EXPECT_EQ(rows[0].name, QStringLiteral("BYNAME"));
    EXPECT_EQ(rows[0].secondColumn, QStringList{QStringLiteral("F2")});
    EXPECT_EQ(rows[0].third, QStringLiteral("*"));
    EXPECT_EQ(rows[0].fourth, QString());
    // The first listed row is shaded, drawn with the thin pen.
    const auto rowBox = RectanglesAt(fixture, 1, rows[0].y - kRow / 4);
    ASSERT_EQ(rowBox.size(), 1u);
    EXPECT_EQ(rowBox[0].penWidth, 1);
    EXPECT_EQ(rowBox[0].brushStyle, BrushStyle::Solid);
    EXPECT_EQ(rowBox[0].brushColor, (printing::Rgb{kGrey, kGrey, kGrey}));
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, 1);
}

TEST(IndexSection, DbaseMarksAndExpressions) {
    TableFileReport fixture(960, kTallPage, 4);
    const QString file =
        fixture.WriteDbase("MARKS", CharacterFields(3),
                           {Tag("PLAIN", "F1"), Tag("UNIQ", "F2", true), Tag("DOWN", "F3", false, true),
                            Tag("BOTH", "F1", true, true), Tag("TWO", "F1+F2"), Tag("UPPERED", "UPPER(F3)")});
    ASSERT_TRUE(fixture.Print(file));
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 6u);
    const DbaseIndexRow expected[] = {
        {"PLAIN", {"F1"}, "", ""},
        {"UNIQ", {"F2"}, "*", ""},
        {"DOWN", {"F3"}, "", "*"},
        {"BOTH", {"F1"}, "*", "*"},
        // An expression index: no field list, then its key expression at the same place.
        {"TWO", {"", "F1+F2"}, "", ""},
        {"UPPERED", {"", "UPPER(F3)"}, "", ""},
    };
    ExpectDbaseRows(rows, expected);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].y, rows[0].y + static_cast<int>(i) * kRow);
}

TEST(IndexSection, ParadoxTableWithOnlyItsPrimaryIndexPrintsNone) {
    TableFileReport fixture(960, 990, 4);
    fixture.Set("Options", "PrintHeader", "0");
    // 8 rows: the section would have to start on a new page, and must not even do that.
    const QString file = fixture.WriteParadox("KEYONLY", AlphaTable(8, 1));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("Sec. Indexes")).empty());
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, 1);
}

TEST(IndexSection, ParadoxListsTheSecondaryIndexesInOrderNeverThePrimary) {
    TableFileReport fixture(960, kTallPage, 4);
    auto table = AlphaTable(3, 1);
    table.indexes = {{{2}, "", true, 0, false}, {{3, 2}, "ByThird", true, 0x01, false}};
    const QString file = fixture.WriteParadox("SECOND", table);
    ASSERT_TRUE(fixture.Print(file));

    for (const char* heading : {"Sec. Indexes", "Used Field(s)", "Maintained", "Cased"})
        EXPECT_EQ(fixture.TextsEqualTo(QString::fromLatin1(heading)).size(), 1u) << heading;
    const auto rows = SectionRows(fixture, QStringLiteral("Sec. Indexes"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("F2"));  // an unnamed index goes by its field's name
    EXPECT_EQ(rows[0].secondColumn, QStringList{QStringLiteral("F2")});
    EXPECT_EQ(rows[0].third, QStringLiteral("*"));
    EXPECT_EQ(rows[0].fourth, QStringLiteral("*"));  // case-sensitive
    EXPECT_EQ(rows[1].name, QStringLiteral("ByThird"));
    EXPECT_EQ(rows[1].secondColumn, QStringList{QStringLiteral("F3;F2")});
    EXPECT_EQ(rows[1].third, QStringLiteral("*"));
    EXPECT_EQ(rows[1].fourth, QString());  // case-insensitive
    EXPECT_EQ(rows[0].y, RowY(kPageOneListTop, 3 + 3 + 2));

    // Zebra: the first row shaded, the second only outlined; three column lines through each.
    const auto first = RectanglesAt(fixture, 1, rows[0].y - kRow / 4);
    const auto second = RectanglesAt(fixture, 1, rows[1].y - kRow / 4);
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(first[0].brushStyle, BrushStyle::Solid);
    EXPECT_EQ(second[0].brushStyle, BrushStyle::Clear);
    const auto lines = fixture.Lines();
    const auto linesThrough = [&](int y) {
        return std::count_if(lines.begin(), lines.end(), [&](const Drawing& line) {
            return line.y1 == y - kRow / 4 && line.y2 == y - kRow / 4 + kRow;
        });
    };
    EXPECT_EQ(linesThrough(rows[0].y), 3);
    EXPECT_EQ(linesThrough(rows[1].y), 3);
    for (const auto& text : fixture.Texts()) EXPECT_TRUE(text.transparentText);
}

TEST(IndexSection, UnkeyedParadoxTableListsItsFirstIndexAndWhetherItIsMaintained) {
    TableFileReport fixture(960, kTallPage, 4);
    auto table = AlphaTable(2, 0);
    table.indexes = {{{1}, "", false, 0, false}, {{2}, "", true, 0, false}};
    const QString file = fixture.WriteParadox("UNKEYED", table);
    ASSERT_TRUE(fixture.Print(file));
    const auto rows = SectionRows(fixture, QStringLiteral("Sec. Indexes"));
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].name, QStringLiteral("F1"));
    EXPECT_EQ(rows[0].third, QString());
    EXPECT_EQ(rows[1].name, QStringLiteral("F2"));
    EXPECT_EQ(rows[1].third, QStringLiteral("*"));
}

TEST(IndexSection, AnyOtherTableTypeIsListedLikeParadox) {
    engine::TableDescription table = DescribeStringFields(1);
    table.properties.tableType = "ASCII";
    engine::IndexDef primary;
    primary.name = "PRIMARY";
    primary.options = engine::kIndexPrimary;
    engine::IndexDef secondary;
    secondary.name = "BYF1";
    secondary.fields = "F1";
    secondary.options = engine::kIndexUnique | engine::kIndexDescending;
    table.indexes = {primary, secondary};
    ReportFixture fixture(table, 960, kTallPage, 4);
    ASSERT_TRUE(fixture.Print(QStringLiteral("TEXT.TXT")));
    const auto rows = SectionRows(fixture, QStringLiteral("Sec. Indexes"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].name, QStringLiteral("BYF1"));
    EXPECT_EQ(rows[0].third, QStringLiteral("*"));
    EXPECT_EQ(rows[0].fourth, QStringLiteral("*"));
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("Unique")).empty());
}

// FoxPro tables list every tag of their structural index with the dBASE columns, the first one (here the
// candidate key a primary key is kept as) included.
TEST(IndexSection, FoxProTableListsEveryTagLikeDbase) {
    TableFileReport fixture(960, kTallPage, 4);
    const QString file = fixture.WriteFoxPro("FOX", CharacterFields(3),
                                             {{"F1", "f1", "", false, true, false},
                                              {"F2DOWN", "f2", "", false, false, true},
                                              {"NAMES", "f3+f1", "!DELETED()", true, false, false}});
    ASSERT_TRUE(fixture.Print(file)) << fixture.ui.events.join(u'|').toStdString();
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 3u);
    const DbaseIndexRow expected[] = {
        {"F1", {"F1"}, "*", ""},
        {"F2DOWN", {"F2"}, "", "*"},
        {"NAMES", {"", "f3+f1"}, "*", ""},
    };
    ExpectDbaseRows(rows, expected);
    for (const char* paradoxHeading : {"Sec. Indexes", "Used Field(s)", "Maintained", "Cased"})
        EXPECT_TRUE(fixture.TextsEqualTo(QString::fromLatin1(paradoxHeading)).empty()) << paradoxHeading;
}

struct StartCase {
    int fields;
    int page;  // where the heading stands
    int headingY;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.fields << " fields";
}

class SectionStart : public ::testing::TestWithParam<StartCase> {};

// Without the block a 990 page holds 11 rows. The heading stands three rows below the last field row and its
// first index row two rows lower still, which must be row 11 at the most.
TEST_P(SectionStart, NewPageWhenTheLastFieldRowIsWithinThreeRowsOfTheLimit) {
    const auto& c = GetParam();
    TableFileReport fixture(960, 990, 4);
    fixture.Set("Options", "PrintHeader", "0");
    const QString file = fixture.WriteDbase("START", CharacterFields(c.fields), {Tag("BYF1", "F1")});
    ASSERT_TRUE(fixture.Print(file));
    const auto heading = fixture.TextsEqualTo(QStringLiteral("Indexes"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].page, c.page);
    EXPECT_EQ(heading[0].y1, c.headingY);
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, c.page);
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].page, c.page);
    EXPECT_EQ(rows[0].y, c.headingY + 2 * kRow);
    EXPECT_LE(rows[0].y, RowY(c.page == 1 ? kListTop : 0, 11));  // never below the page's last row
    if (c.page == 2) {
        // The new page has its footer but no field-list header.
        const auto pageTwo = OnPage(fixture.Texts(), 2);
        EXPECT_TRUE(std::none_of(pageTwo.begin(), pageTwo.end(),
                                 [](const Drawing& d) { return d.text == QStringLiteral("No."); }));
        EXPECT_TRUE(std::any_of(pageTwo.begin(), pageTwo.end(),
                                [](const Drawing& d) { return d.text == QStringLiteral("Quarvel V1.6"); }));
        EXPECT_EQ(fixture.report->Context().ListTop, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Boundary, SectionStart,
                         ::testing::Values(StartCase{6, 1, RowY(kListTop, 9)}, StartCase{7, 2, kRow},
                                           // at ListTop 0, heading on row 0: one row below the page's top
                                           StartCase{8, 2, kRow}, StartCase{11, 2, kRow}));

TEST(IndexSection, StartsOnANewPageWhenPageOneIsFullBesideTheBlock) {
    // With the block page 1 holds 4 rows: one field row already leaves no room for the heading.
    TableFileReport fixture(960, 990, 4);
    const QString file = fixture.WriteDbase("BLOCKFULL", CharacterFields(1), {Tag("BYF1", "F1")});
    ASSERT_TRUE(fixture.Print(file));
    const auto heading = fixture.TextsEqualTo(QStringLiteral("Indexes"));
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].page, 2);
    EXPECT_EQ(heading[0].y1, kRow);
}

TEST(IndexSection, APrinterFailureAtItsNewPageFailsTheReport) {
    TableFileReport fixture(960, 990, 4);
    const QString file = fixture.WriteDbase("FAILS", CharacterFields(1), {Tag("BYF1", "F1")});
    fixture.printer->FailAt(printing::RecordingPrinter::Operation::NewPage, 1);
    EXPECT_FALSE(fixture.Print(file));
    ASSERT_EQ(fixture.printer->Jobs().size(), 1u);
    EXPECT_TRUE(fixture.printer->Jobs()[0].aborted);
    EXPECT_TRUE(fixture.ui.events.contains(QStringLiteral("ShowError:Error printing table structure!\r\n")));
}

std::vector<testsupport::MdxTagLayout> Tags(int count) {
    std::vector<testsupport::MdxTagLayout> tags;
    for (int i = 1; i <= count; ++i) tags.push_back(Tag("TAG" + std::to_string(i), "F1"));
    return tags;
}

TEST(IndexSection, OverflowContinuesOnTheNextPageWithoutANewHeading) {
    // One field row: heading on row 4, index rows 6 to 11 on page 1, the rest from row 0 of page 2.
    TableFileReport fixture(960, 990, 4);
    fixture.Set("Options", "PrintHeader", "0");
    const QString file = fixture.WriteDbase("OVERFLOW", CharacterFields(1), Tags(9));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, 2);
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("Indexes")).size(), 1u);
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 9u);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].page, 1);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].y, RowY(kListTop, 6 + i));
    }
    for (int i = 6; i < 9; ++i) {
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].page, 2);
        EXPECT_EQ(rows[static_cast<std::size_t>(i)].y, RowY(0, i - 6));
    }
    // The zebra goes on across the break: the seventh row is shaded like the first.
    const auto seventh = RectanglesAt(fixture, 2, rows[6].y - kRow / 4);
    ASSERT_EQ(seventh.size(), 1u);
    EXPECT_EQ(seventh[0].brushStyle, BrushStyle::Solid);
    EXPECT_EQ(RectanglesAt(fixture, 2, rows[7].y - kRow / 4)[0].brushStyle, BrushStyle::Clear);
    // Page 2 carries the footer and no other heading or header row.
    const auto pageTwoBold = OnPage(fixture.Texts(), 2);
    EXPECT_TRUE(std::none_of(pageTwoBold.begin(), pageTwoBold.end(), [](const Drawing& d) { return d.font.bold; }));
    EXPECT_EQ(fixture.report->Context().ListTop, 0);
}

TEST(IndexSection, LastIndexOnTheLastRowAddsNoEmptyPage) {
    TableFileReport fixture(960, 990, 4);
    fixture.Set("Options", "PrintHeader", "0");
    const QString file = fixture.WriteDbase("EXACT", CharacterFields(1), Tags(6));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, 1);
    EXPECT_EQ(SectionRows(fixture, QStringLiteral("Indexes")).back().y, RowY(kListTop, 11));
}

TEST(IndexSection, WithoutGridOnlyTexts) {
    TableFileReport fixture(960, kTallPage, 4);
    fixture.Set("Options", "PrintGrid", "0");
    fixture.Set("Options", "PrintHeader", "0");
    const QString file = fixture.WriteDbase("NOGRID", CharacterFields(1), Tags(3));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_TRUE(fixture.Rectangles().empty());
    EXPECT_TRUE(fixture.Lines().empty());
    const int row = 42 + 5;
    const auto rows = SectionRows(fixture, QStringLiteral("Indexes"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].y, (row / 3) * 2 + (1 + 3 + 2 + 1) * row);
}

TEST(IndexSection, NothingWhenSecondaryIndexIsOff) {
    TableFileReport fixture(960, kTallPage, 4);
    fixture.Set("Options", "SecondaryIndex", "0");
    const QString file = fixture.WriteDbase("OFF", CharacterFields(1), Tags(2));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("Indexes")).empty());
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("TAG1")).empty());
}

}  // namespace
