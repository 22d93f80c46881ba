// Field types, units and logical sizes as the engine reports them, per table kind.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"
#include "engine/table.h"

namespace {

using namespace engine;
using testsupport::DbfFieldLayout;
using testsupport::DbfLayout;

struct FieldCase {
    const char* label;
    std::uint8_t version;
    DbfFieldLayout field;
    std::uint16_t engineType;
    std::uint16_t subType;
    std::uint16_t units1;
    std::uint16_t units2;
    std::uint16_t length;
};

class DbaseFieldTypeTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(DbaseFieldTypeTest, ReportsEngineTypeUnitsAndLength) {
    const FieldCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = c.version;
    layout.fields = {c.field};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    ASSERT_EQ(table.descriptors.size(), 1u);
    const FieldDescriptor& d = table.descriptors[0];
    EXPECT_EQ(d.fieldNumber, 1);
    EXPECT_EQ(d.engineType, c.engineType);
    EXPECT_EQ(d.subType, c.subType);
    EXPECT_EQ(d.units1, c.units1);
    EXPECT_EQ(d.units2, c.units2);
    EXPECT_EQ(d.length, c.length);
    EXPECT_EQ(table.properties.logicalRecordSize, c.length);
    EXPECT_EQ(table.properties.physicalRecordSize, 1 + c.field.width);
}

INSTANTIATE_TEST_SUITE_P(
    Letters, DbaseFieldTypeTest,
    ::testing::Values(
        FieldCase{"Character", 0x03, {"NAME", 'C', 20}, kFldZString, kSubNone, 20, 0, 21},
        FieldCase{"Numeric", 0x03, {"PRICE", 'N', 10, 2}, kFldFloat, kSubNone, 10, 2, 8},
        FieldCase{"Float", 0x03, {"RATE", 'F', 12, 4}, kFldFloat, kSubNone, 12, 4, 8},
        FieldCase{"Date", 0x03, {"SINCE", 'D', 8}, kFldDate, kSubNone, 0, 0, 4},
        FieldCase{"Logical", 0x03, {"ACTIVE", 'L', 1}, kFldBool, kSubNone, 0, 0, 2},
        FieldCase{"Memo", 0x8B, {"NOTES", 'M', 10}, kFldBlob, kSubMemo, 10, 0, 10},
        FieldCase{"Binary", 0x8B, {"DATA", 'B', 10}, kFldBlob, kSubBinary, 10, 0, 10},
        FieldCase{"Ole", 0x8B, {"PICTURE", 'G', 10}, kFldBlob, kSubDbsOleObj, 10, 0, 10},
        FieldCase{"Level7Long", 0x04, {"QTY", 'I', 4}, kFldInt32, kSubNone, 0, 0, 4},
        FieldCase{"Level7AutoInc", 0x04, {"ID", '+', 4}, kFldInt32, kSubAutoInc, 0, 0, 4},
        FieldCase{"Level7Double", 0x04, {"WEIGHT", 'O', 8}, kFldFloat, kSubNone, 0, 0, 8},
        FieldCase{"Level7Timestamp", 0x04, {"STAMP", '@', 8}, kFldTimestamp, kSubNone, 0, 0, 8},
        FieldCase{"ClipperLongCharacter", 0x03, {"TEXT", 'C', 44, 1}, kFldZString, kSubNone, 300, 0, 301},
        FieldCase{"FoxProDouble", 0x30, {"AMOUNT", 'B', 8, 2}, kFldFloat, kSubNone, 0, 0, 8},
        FieldCase{"FoxProCurrency", 0x30, {"PRICE", 'Y', 8, 4}, kFldFloat, kSubMoney, 0, 0, 8},
        FieldCase{"FoxProDateTime", 0x30, {"STAMP", 'T', 8}, kFldTimestamp, kSubNone, 0, 0, 8},
        FieldCase{"FoxProInteger", 0x30, {"QTY", 'I', 4}, kFldInt32, kSubNone, 0, 0, 4},
        FieldCase{"FoxProAutoInc", 0x31, {"ID", 'I', 4, 0, 0x0C}, kFldInt32, kSubAutoInc, 0, 0, 4},
        FieldCase{"FoxProMemo", 0xF5, {"NOTES", 'M', 10}, kFldBlob, kSubMemo, 10, 0, 10},
        FieldCase{"FoxProVarchar", 0x32, {"CODE", 'V', 12}, kFldZString, kSubNone, 12, 0, 13},
        FieldCase{"FoxProVarbinary", 0x32, {"RAW", 'Q', 12}, kFldVarBytes, kSubNone, 12, 0, 12},
        FieldCase{"UnknownLetter", 0x03, {"ODD", 'Z', 5}, kFldUnknown, kSubNone, 0, 0, 0},
        FieldCase{"FoxProLetterInDbaseVersion", 0x03, {"PAYMENT", 'Y', 8, 4}, kFldFloat, kSubMoney, 0, 0, 8},
        FieldCase{"FoxProNullFlags", 0x30, {"_NullFlags", '0', 1, 0, 0x05}, kFldUnknown, kSubNone, 0, 0, 0}),
    dbasetest::CaseLabel<FieldCase>);

TEST(DbaseFields, KeepsTableOrderNamesAndAWarningForUnknownTypes) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.fields = {{"FIRST", 'C', 5}, {"ODD", 'Z', 3}, {"LAST", 'N', 4}};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.fieldNames, (std::vector<std::string>{"FIRST", "ODD", "LAST"}));
    ASSERT_EQ(table.descriptors.size(), 3u);
    EXPECT_EQ(table.descriptors[2].fieldNumber, 3);
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "ODD"));
    EXPECT_EQ(table.keyFields, (std::vector<bool>{false, false, false}));
}

TEST(DbaseFields, ConvertsNamesFromTheTablesCodePage) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.languageDriverId = 0x26;                           // DB866RU0
    layout.fields = {{std::string("\x88\x8C\x9F"), 'C', 5}};  // ИМЯ in code page 866
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    ASSERT_EQ(table.fieldNames.size(), 1u);
    EXPECT_EQ(table.fieldNames[0], "\xD0\x98\xD0\x9C\xD0\xAF");
}

// Opened by content through the engine, a field left out of the field objects keeps the later fields
// paired with their own descriptors and key marks.
TEST(DbaseFields, TableOpenPairsFieldObjectsWithTheirOwnDescriptors) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = 0x30;
    layout.fields = {{"_NullFlags", '0', 1, 0, 0x05}, {"ID", 'I', 4, 0, 0x0C}, {"NAME", 'C', 20}};
    const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
    const auto table = Table::Open(path, Session{});
    ASSERT_EQ(table->Fields().size(), 2u);
    EXPECT_EQ(table->Fields()[0].FieldName, "ID");
    EXPECT_EQ(table->Fields()[0].fieldNumber, 2);
    EXPECT_EQ(table->Fields()[0].FieldType, FieldType::Integer);
    EXPECT_EQ(table->Fields()[1].FieldName, "NAME");
    EXPECT_EQ(table->Fields()[1].size, 20);
    std::vector<FieldDescriptor> descriptors;
    ASSERT_EQ(GetFieldDescriptors(*table, descriptors), kEngineOk);
    EXPECT_EQ(descriptors.at(1).subType, kSubAutoInc);
}

}  // namespace
