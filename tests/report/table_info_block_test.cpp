// The table information block on page 1, on tables written by the fixture writers and read by the engine.
// Page 960 wide: LeftMargin 80, ColumnUnit 27; text 42 high, so rows of 67 with grid and 47 without.

#include <gtest/gtest.h>

#include <ostream>

#include "engine/table.h"
#include "table_file_report.h"

namespace {

using printing::Drawing;

constexpr int kLeft = 80;
constexpr int kUnit = 27;
constexpr int kTallPage = 2000;

int RowHeight(bool grid) {
    return 42 + (grid ? 25 : 5);
}
// ListTop of page 1: the initial list top moved down by the block's 7 rows.
int PageOneListTop(bool grid) {
    return (RowHeight(grid) / 3) * 2 + 7 * RowHeight(grid);
}

// The value printed right of a label: same row, 8 units further right. Empty when there is none.
QString ValueBeside(const ReportFixture& fixture, const QString& label) {
    const auto labels = fixture.TextsEqualTo(label + u':');
    if (labels.size() != 1) return QStringLiteral("<%1 labels>").arg(labels.size());
    for (const auto& text : fixture.Texts()) {
        if (text.page == labels[0].page && text.y1 == labels[0].y1 && text.x1 == labels[0].x1 + 8 * kUnit)
            return text.text;
    }
    return {};
}

struct Label {
    const char* text;
    int row;     // 1 to 6
    bool right;  // right column
};
constexpr Label kLabels[] = {
    {"Name of table", 1, false},  {"Type of table", 2, false},  {"Language Driver", 3, false},
    {"Used Fields", 4, false},    {"Used Indexes", 5, false},   {"Used Passwords", 6, false},
    {"Phy. Recordsize", 1, true}, {"Log. Recordsize", 2, true}, {"File Blocksize", 3, true},
    {"Primary Keysize", 4, true}, {"Uni-directional", 5, true}, {"Strict integrity", 6, true},
};

class InfoBlockFrame : public ::testing::TestWithParam<bool> {};

TEST_P(InfoBlockFrame, FramedTwelveLabelsAboveTheFieldList) {
    const bool grid = GetParam();
    TableFileReport fixture(960, kTallPage, 4);
    fixture.Set("Options", "PrintGrid", grid ? "1" : "0");
    const QString file = fixture.WriteParadox("BLOCK", AlphaTable(3, 1));
    ASSERT_TRUE(fixture.Print(file)) << fixture.ui.events.join(u'|').toStdString();

    const int row = RowHeight(grid);
    const int top = PageOneListTop(grid) - 7 * row - row / 4;
    // Without grid the rows are closer together, and the frame reaches 10 units further down.
    const int bottom = top + 6 * row + (grid ? 0 : 10);
    const auto rectangles = fixture.Rectangles();
    ASSERT_FALSE(rectangles.empty());
    const Drawing& frame = rectangles.front();
    EXPECT_EQ((std::vector<int>{frame.x1, frame.y1, frame.x2, frame.y2}),
              (std::vector<int>{kLeft - 25, top, kLeft + 30 * kUnit, bottom}));
    EXPECT_EQ(frame.penWidth, 8);
    EXPECT_EQ(frame.brushStyle, printing::BrushStyle::Clear);
    const auto lines = fixture.Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ((std::vector<int>{lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              (std::vector<int>{kLeft + 15 * kUnit - 25, top, kLeft + 15 * kUnit - 25, bottom}));
    // Only grid rows add rectangles; without grid the frame is the only one.
    if (!grid) {
        EXPECT_EQ(rectangles.size(), 1u);
    }

    for (const Label& label : kLabels) {
        SCOPED_TRACE(label.text);
        const auto found = fixture.TextsEqualTo(QString::fromLatin1(label.text) + u':');
        ASSERT_EQ(found.size(), 1u);
        EXPECT_EQ(found[0].page, 1);
        EXPECT_EQ(found[0].x1, kLeft + (label.right ? 15 * kUnit : 0));
        EXPECT_EQ(found[0].y1, PageOneListTop(grid) - (8 - label.row) * row);
        EXPECT_TRUE(found[0].font.bold);
    }
    // The file name alone of the values is bold.
    const auto name = fixture.TextsEqualTo(QStringLiteral("BLOCK.DB"));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].x1, kLeft + 8 * kUnit);
    EXPECT_TRUE(name[0].font.bold);
    const auto type = fixture.TextsEqualTo(QStringLiteral("PARADOX"));
    ASSERT_EQ(type.size(), 1u);
    EXPECT_FALSE(type[0].font.bold);
    const auto keySize = fixture.TextsEqualTo(QStringLiteral("10 Bytes"));  // one Alpha 10 key field
    ASSERT_EQ(keySize.size(), 1u);
    EXPECT_EQ(keySize[0].x1, kLeft + 23 * kUnit);
    EXPECT_EQ(keySize[0].y1, PageOneListTop(grid) - 4 * row);
    EXPECT_FALSE(keySize[0].font.bold);
    // The field list's header row stands at the moved list top, right below the block.
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("No."))[0].y1, PageOneListTop(grid));
}

INSTANTIATE_TEST_SUITE_P(Grid, InfoBlockFrame, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& param) {
    return param.param ? "GridOn" : "GridOff";
});

TEST(InfoBlock, SizesInBytesAndKilobytesAsTheEngineReportsThem) {
    TableFileReport fixture(960, kTallPage, 4);
    testsupport::PxTable table;
    // 4 x 255 + 4: a physical record of 1024 bytes, still printed in bytes.
    table.fields = {
        {"Id", kPxLong, 4}, {"A", kPxAlpha, 255}, {"B", kPxAlpha, 255}, {"C", kPxAlpha, 255}, {"D", kPxAlpha, 255}};
    table.keyFields = 1;
    table.blockSizeKB = 2;
    const QString file = fixture.WriteParadox("WIDE", table);
    ASSERT_TRUE(fixture.Print(file));

    engine::Session session;
    engine::TableProperties properties;
    ASSERT_EQ(engine::GetTableProperties(*engine::Table::Open(fixture.tables.Path() + "/WIDE.DB", session), properties),
              engine::kEngineOk);
    const struct {
        const char* label;
        QString value;
    } expected[] = {
        {"Name of table", QStringLiteral("WIDE.DB")},
        {"Type of table", QStringLiteral("PARADOX")},
        {"Language Driver", QStringLiteral("ascii")},
        {"Used Fields", QStringLiteral("5")},
        {"Used Indexes", QStringLiteral("1")},
        {"Used Passwords", QStringLiteral("None")},
        {"Phy. Recordsize", QStringLiteral("1024 Bytes")},
        {"Log. Recordsize", QString::number(properties.logicalRecordSize) + QStringLiteral(" Bytes")},
        {"File Blocksize", QStringLiteral("2 KBytes")},
        {"Primary Keysize", QStringLiteral("4 Bytes")},
        {"Uni-directional", QStringLiteral("No")},
        {"Strict integrity", QStringLiteral("No")},
    };
    for (const auto& entry : expected)
        EXPECT_EQ(ValueBeside(fixture, QString::fromLatin1(entry.label)), entry.value) << entry.label;
}

struct CountCase {
    const char* name;
    std::function<QString(TableFileReport&)> write;  // writes the table, returns its file name
    const char* label;
    const char* value;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class InfoBlockCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(InfoBlockCounts, PrintTheEnginesCounts) {
    const auto& c = GetParam();
    TableFileReport fixture(960, kTallPage, 4);
    const QString file = c.write(fixture);
    ASSERT_TRUE(fixture.Print(file)) << fixture.ui.events.join(u'|').toStdString();
    EXPECT_EQ(ValueBeside(fixture, QString::fromLatin1(c.label)), QString::fromLatin1(c.value));
}

INSTANTIATE_TEST_SUITE_P(
    Tables, InfoBlockCounts,
    ::testing::Values(CountCase{"UnkeyedParadoxHasNoIndex",
                                [](TableFileReport& f) { return f.WriteParadox("PLAIN", AlphaTable(2, 0)); },
                                "Used Indexes", "None"},
                      CountCase{"PrimaryAndSecondaryIndexesCount",
                                [](TableFileReport& f) {
                                    auto table = AlphaTable(3, 1);
                                    table.indexes = {{{2}, "", true, 0, false}, {{3, 2}, "ByThird", true, 0x01, false}};
                                    return f.WriteParadox("KEYED", table);
                                },
                                "Used Indexes", "3"},
                      CountCase{"DbaseWithoutProductionIndex",
                                [](TableFileReport& f) { return f.WriteDbase("NOTAGS", CharacterFields(2), {}); },
                                "Used Indexes", "None"},
                      CountCase{"DbaseTagsCount",
                                [](TableFileReport& f) {
                                    return f.WriteDbase("TAGS", CharacterFields(2), {Tag("F1", "F1"), Tag("F2", "F2")});
                                },
                                "Used Indexes", "2"},
                      CountCase{"DbaseType",
                                [](TableFileReport& f) { return f.WriteDbase("TYPE", CharacterFields(1), {}); },
                                "Type of table", "DBASE"},
                      CountCase{"DbaseLanguageDriver",
                                [](TableFileReport& f) { return f.WriteDbase("DRIVER", CharacterFields(1), {}, 0x57); },
                                "Language Driver", "DBWINUS0"},
                      CountCase{"DbaseWithoutLanguageDriver",
                                [](TableFileReport& f) { return f.WriteDbase("NODRIVER", CharacterFields(1), {}, 0); },
                                "Language Driver", "Unknown"},
                      CountCase{"UnprotectedHasNoPasswords",
                                [](TableFileReport& f) { return f.WriteParadox("OPEN", AlphaTable(1, 0)); },
                                "Used Passwords", "None"},
                      CountCase{"MasterAndTwoAuxiliaryPasswords",
                                [](TableFileReport& f) {
                                    auto table = AlphaTable(1, 0);
                                    table.password = "Secret";
                                    table.auxPasswords = 2;
                                    f.session.AddPassword("Secret");
                                    return f.WriteParadox("LOCKED", table);
                                },
                                "Used Passwords", "3"}),
    [](const ::testing::TestParamInfo<CountCase>& param) { return std::string(param.param.name); });

TEST(InfoBlock, FlagsAndCountsOfAnEngineThatSetsThem) {
    engine::TableDescription table = Describe({});
    table.properties.tableType = "FOXPRO";
    table.properties.uniDirectional = 1;
    table.properties.strictIntegrity = 2;  // any nonzero value is yes
    ReportFixture fixture(table, 960, kTallPage, 4);
    ASSERT_TRUE(fixture.Print(QStringLiteral("EMPTY.DBF")));
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Used Fields")), QStringLiteral("0"));
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Type of table")), QStringLiteral("FOXPRO"));
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Uni-directional")), QStringLiteral("Yes"));
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Strict integrity")), QStringLiteral("Yes"));
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Language Driver")), QStringLiteral("Unknown"));
}

TEST(InfoBlock, WideLabelsAndValuesAreCutBeforeTheColon) {
    // Characters 10 wide: 7 units leave 7 x 27 - 30 = 159, room for 15 characters.
    TableFileReport fixture(960, kTallPage, 10);
    const QString file = fixture.WriteParadox("ABCDEFGHIJKLMNOPQRST", AlphaTable(1, 0));
    ASSERT_TRUE(fixture.Print(file));
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("Strict integrit:")).size(), 1u);
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("Phy. Recordsize:")).size(), 1u);  // exactly 15: not cut
    EXPECT_EQ(ValueBeside(fixture, QStringLiteral("Name of table")), QStringLiteral("ABCDEFGHIJKLMNO"));
}

TEST(InfoBlock, NotPrintedWithoutPrintHeader) {
    TableFileReport fixture(960, kTallPage, 4);
    fixture.Set("Options", "PrintHeader", "0");
    const QString file = fixture.WriteParadox("NOHEAD", AlphaTable(2, 1));
    ASSERT_TRUE(fixture.Print(file));
    for (const Label& label : kLabels)
        EXPECT_TRUE(fixture.TextsEqualTo(QString::fromLatin1(label.text) + u':').empty()) << label.text;
    EXPECT_TRUE(fixture.TextsEqualTo(QStringLiteral("NOHEAD.DB")).empty());
    // The field list starts at the first row, its header box the first thing drawn.
    EXPECT_EQ(fixture.TextsEqualTo(QStringLiteral("No."))[0].y1, (RowHeight(true) / 3) * 2);
    EXPECT_EQ(fixture.Rectangles().front().y1, (RowHeight(true) / 3) * 2 - RowHeight(true) / 4);
}

TEST(InfoBlock, OnPageOneOnlyWhenTheFieldListRunsOn) {
    // 990 high: 11 rows a page, 4 on page 1; 20 fields take three pages.
    TableFileReport fixture(960, 990, 4);
    const QString file = fixture.WriteParadox("LONG", AlphaTable(20, 1));
    ASSERT_TRUE(fixture.Print(file));
    ASSERT_EQ(fixture.printer->Jobs().size(), 1u);
    EXPECT_EQ(fixture.printer->Jobs()[0].pages, 3);
    for (const Label& label : kLabels) {
        const auto found = fixture.TextsEqualTo(QString::fromLatin1(label.text) + u':');
        ASSERT_EQ(found.size(), 1u) << label.text;
        EXPECT_EQ(found[0].page, 1);
    }
}

}  // namespace
