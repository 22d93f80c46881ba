// The text of dBASE and FoxPro tables in the code page they declare, or in the encoding the user chose; what
// cannot be converted is said, and never reaches a description as raw bytes.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"
#include "utf8_check.h"

namespace {

using testsupport::DbfLayout;

struct PageCase {
    const char* label;
    std::uint8_t version;
    std::uint8_t driverId;
    std::string nameBytes;
    std::string name;
    std::string encoding;
};

class DbaseCodePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(DbaseCodePageTest, FieldNamesAreReadInTheTablesCodePage) {
    const PageCase& c = GetParam();
    DbfLayout layout;
    layout.version = c.version;
    layout.languageDriverId = c.driverId;
    layout.fields = {{c.nameBytes, 'C', 10}};
    testsupport::ScratchDirectory dir;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    ASSERT_EQ(table.fieldNames.size(), 1u);
    EXPECT_EQ(table.fieldNames[0], c.name);
    EXPECT_EQ(table.textEncoding, c.encoding);
    EXPECT_FALSE(table.encodingChosen);
    EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Pages, DbaseCodePageTest,
                         ::testing::Values(PageCase{"FoxProGbk", 0x30, 0x7A, "\xC9\xE8\xBC\xC6\xB1\xE0\xBA\xC5",
                                                    "设计编号", "cp936"},
                                           PageCase{"DbaseGbk", 0x03, 0x4D, "\xC9\xE8\xBC\xC6", "设计", "cp936"},
                                           PageCase{"FoxProBig5", 0x30, 0x78, "\xB9\x71\xB8\xDC", "電話", "cp950"},
                                           PageCase{"DbaseBig5", 0x03, 0x4F, "\xB9\x71\xB8\xDC", "電話", "cp950"},
                                           PageCase{"ShiftJis", 0x03, 0x13, "\x93\xFA\x96\x7B\xB1", "日本ｱ", "cp932"},
                                           PageCase{"Korean", 0x30, 0x79, "\xC7\xD1\xB1\xB9", "한국", "cp949"},
                                           PageCase{"WindowsAnsi", 0x03, 0x57, "CAF\xC9", "CAFÉ", "cp1252"},
                                           PageCase{"NoMarkIsWindowsAnsi", 0x03, 0x00, "CAF\xC9", "CAFÉ", "cp1252"}),
                         dbasetest::CaseLabel<PageCase>);

DbfLayout Big5TableWithoutMark() {
    DbfLayout layout;
    layout.fields = {{"\xB9\x71\xB8\xDC", 'C', 10}};
    return layout;
}

TEST(DbaseTextEncoding, ChosenEncodingOverridesTheTablesOwn) {
    testsupport::ScratchDirectory dir;
    auto layout = Big5TableWithoutMark();
    layout.languageDriverId = 0x57;  // a wrong mark: Windows ANSI
    const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
    for (const std::string encoding : {"BIG5", "950"}) {
        SCOPED_TRACE(encoding);
        const auto table = dbasetest::ReadTable(path, encoding);
        EXPECT_EQ(table.fieldNames, std::vector<std::string>{"電話"});
        EXPECT_EQ(table.textEncoding, encoding == "950" ? "cp950" : encoding);
        EXPECT_TRUE(table.encodingChosen);
        EXPECT_EQ(table.languageDriver.codePage, 1252);  // the mark itself is still reported as the table has it
    }
}

TEST(DbaseTextEncoding, UnknownChosenEncodingIsAWarningAndTheTablesOwnIsUsed) {
    testsupport::ScratchDirectory dir;
    auto layout = Big5TableWithoutMark();
    layout.languageDriverId = 0x4F;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)), "no-such-encoding");
    EXPECT_EQ(table.fieldNames, std::vector<std::string>{"電話"});
    EXPECT_EQ(table.textEncoding, "cp950");
    EXPECT_FALSE(table.encodingChosen);
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "the chosen encoding no-such-encoding cannot be converted"));
}

TEST(DbaseTextEncoding, CodePageThatCannotBeConvertedIsAWarning) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = 0x30;
    layout.languageDriverId = 0x68;  // Kamenicky, code page 895
    layout.fields = {{"CAF\xC9", 'C', 10}};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.languageDriver.codePage, 895);
    EXPECT_TRUE(
        dbasetest::AnyWarningContains(table, "T.DBF: code page 895 cannot be converted; its text is read as cp1252"));
    EXPECT_EQ(table.fieldNames, std::vector<std::string>{"CAFÉ"});
}

TEST(DbaseTextEncoding, IndexTagsAndExpressionsAreReadInTheTablesCodePage) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.languageDriverId = 0x4D;
    layout.productionIndex = true;
    layout.fields = {{"\xC9\xE8\xBC\xC6", 'C', 10}};
    dir.Write("T.DBF", testsupport::BuildDbf(layout));
    dir.Write("T.MDX", testsupport::BuildMdx({{"\xC9\xE8", "UPPER(\xC9\xE8\xBC\xC6)", "\xC9\xE8\xBC\xC6>'\xB1\xE0'"}}));
    const auto table = dbasetest::ReadTable(dir.Path() + "/T.DBF");
    ASSERT_EQ(table.indexes.size(), 1u);
    EXPECT_EQ(table.indexes[0].name, "设");
    EXPECT_EQ(table.indexes[0].expression, "UPPER(设计)");
    EXPECT_EQ(table.indexes[0].filter, "设计>'编'");
}

TEST(DbaseTextEncoding, DamagedTypeByteIsNamedByItsValue) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.fields = {{"NAME", '\x9F', 10}, {"CODE", '?', 10}};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "field NAME has type 0x9F, which has no engine type"));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "field CODE has type '?', which has no engine type"));
    ASSERT_EQ(table.nativeFields.size(), 2u);
    EXPECT_EQ(table.nativeFields[0].type, "0x9F");
    EXPECT_EQ(table.nativeFields[1].type, "?");
    for (const auto& warning : table.warnings) EXPECT_TRUE(testsupport::IsValidUtf8(warning.Text())) << warning;
}

TEST(DbaseTextEncoding, Level7DriverNameIsConvertedText) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = 0x04;
    layout.level7DriverName = "DB\xC9\xFF";
    layout.fields = {{"NAME", 'C', 10}};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_TRUE(table.hasLanguageDriver);
    EXPECT_EQ(table.languageDriver.name, "DB\xC3\x89\xC3\xBF");  // DBÉÿ, in the default Windows ANSI
}

}  // namespace
