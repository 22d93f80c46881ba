// What Visual FoxPro keeps about fields and the table beyond the dBASE layout: nullable, binary and
// auto-increment fields, and the database container the table belongs to.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"

namespace {

using namespace engine;
using testsupport::DbfFieldLayout;
using testsupport::DbfLayout;

constexpr std::uint8_t kNullable = 0x02;
constexpr std::uint8_t kBinary = 0x04;
constexpr std::uint8_t kAutoIncrement = 0x0C;
const DbfFieldLayout kNullFlagsColumn{"_NullFlags", '0', 1, 0, 0x05};

struct FlagCase {
    const char* label;
    std::uint8_t version;
    DbfFieldLayout field;
    bool withNullFlags;
    FieldFlags expected;
};

const FlagCase kFlagCases[] = {
    {"Plain", 0x30, {"NAME", 'C', 20}, true, {}},
    {"Nullable", 0x30, {"NAME", 'C', 20, 0, kNullable}, true, {true}},
    {"NullableNumber", 0x30, {"QTY", 'N', 5, 0, kNullable}, true, {true}},
    {"BinaryCharacter", 0x30, {"CODE", 'C', 8, 0, kBinary}, false, {false, true}},
    {"BinaryMemo", 0x30, {"NOTES", 'M', 4, 0, kBinary}, false, {false, true}},
    {"BinaryVarchar", 0x32, {"CODE", 'V', 8, 0, kBinary | kNullable}, true, {true, true}},
    // Integers are stored as bytes anyway: their binary mark says nothing a code page could change.
    {"BinaryInteger", 0x30, {"QTY", 'I', 4, 0, kBinary}, false, {}},
    {"AutoIncrement", 0x31, {"ID", 'I', 4, 0, kAutoIncrement, 78, 1}, false, {false, false, true, 78, 1}},
    {"AutoIncrementBySteps", 0x31, {"ID", 'I', 4, 0, kAutoIncrement, 1000, 10}, true, {false, false, true, 1000, 10}},
    {"NextValueWithoutTheFlags", 0x30, {"QTY", 'I', 4, 0, 0, 78, 1}, false, {}},
    // FoxPro 2 knows none of these marks.
    {"FoxPro2", 0xF5, {"NAME", 'C', 20, 0, kNullable | kBinary}, true, {}},
};

class FoxProFieldFlagsTest : public ::testing::TestWithParam<FlagCase> {};

TEST_P(FoxProFieldFlagsTest, FlagsOfTheField) {
    const FlagCase& c = GetParam();
    DbfLayout layout;
    layout.version = c.version;
    layout.fields = {{"KEY", 'C', 4}, c.field};
    if (c.withNullFlags) layout.fields.push_back(kNullFlagsColumn);
    testsupport::ScratchDirectory dir;
    dir.Write("T.FPT", testsupport::BuildFpt(64));
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    ASSERT_EQ(table.fieldFlags.size(), layout.fields.size());
    const FieldFlags& flags = table.fieldFlags[1];
    EXPECT_EQ(flags.nullable, c.expected.nullable);
    EXPECT_EQ(flags.binary, c.expected.binary);
    EXPECT_EQ(flags.autoIncrement, c.expected.autoIncrement);
    EXPECT_EQ(flags.nextValue, c.expected.nextValue);
    EXPECT_EQ(flags.step, c.expected.step);
    EXPECT_FALSE(table.fieldFlags[0].nullable || table.fieldFlags[0].binary || table.fieldFlags[0].autoIncrement);
    EXPECT_TRUE(table.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Fields, FoxProFieldFlagsTest, ::testing::ValuesIn(kFlagCases), dbasetest::CaseLabel<FlagCase>);

TEST(FoxProFields, NullableMarkWithoutNullFlagsColumnIsNotTrusted) {
    DbfLayout layout;
    layout.version = 0x30;
    layout.fields = {{"NAME", 'C', 20, 0, kNullable}, {"CITY", 'C', 20}};
    testsupport::ScratchDirectory dir;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_FALSE(table.fieldFlags[0].nullable);
    ASSERT_EQ(table.warnings.size(), 1u);
    EXPECT_EQ(table.warnings[0].Text(),
              "T.DBF: field NAME is marked nullable, but the table has no _NullFlags column to keep its nulls; it is "
              "taken as not nullable");
}

TEST(FoxProFields, NullFlagsColumnStaysHidden) {
    DbfLayout layout;
    layout.version = 0x30;
    layout.fields = {{"NAME", 'C', 20, 0, kNullable}, kNullFlagsColumn};
    testsupport::ScratchDirectory dir;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    ASSERT_EQ(table.descriptors.size(), 2u);
    EXPECT_EQ(table.descriptors[1].engineType, kFldUnknown);  // left out of every field list
    EXPECT_FALSE(table.fieldFlags[1].nullable);
    EXPECT_TRUE(table.warnings.empty());
}

struct ContainerCase {
    const char* label;
    std::uint8_t version;
    std::string backlink;
    const char* fileBeside;  // nullptr: none
    std::string expected;
    const char* warning;  // nullptr: none
};

const ContainerCase kContainers[] = {
    {"FreeTable", 0x30, "", nullptr, "", nullptr},
    {"ContainerBeside", 0x30, "northwind.dbc", "NORTHWIND.DBC", "northwind.dbc", nullptr},
    {"WindowsPathToTheFolder", 0x31, "..\\data\\shop.dbc", "Shop.dbc", "..\\data\\shop.dbc", nullptr},
    {"ContainerMissing", 0x30, "northwind.dbc", "northwind.dct", "northwind.dbc",
     "T.DBF: the database container it belongs to, northwind.dbc, is missing"},
    {"OnlyTheNameIsLookedFor", 0x32, "c:/apps/data/shop.dbc", nullptr, "c:/apps/data/shop.dbc",
     "T.DBF: the database container it belongs to, shop.dbc, is missing"},
    {"FoxPro2HasNoBacklink", 0xF5, "northwind.dbc", nullptr, "", nullptr},
};

class FoxProContainerTest : public ::testing::TestWithParam<ContainerCase> {};

TEST_P(FoxProContainerTest, NamedFromTheBacklink) {
    const ContainerCase& c = GetParam();
    DbfLayout layout;
    layout.version = c.version;
    layout.fields = {{"NAME", 'C', 20}};
    layout.databaseContainer = c.backlink;
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
    if (c.fileBeside) dir.Write(c.fileBeside, {0x30});
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.databaseContainer, c.expected);
    if (c.warning) {
        ASSERT_EQ(table.warnings.size(), 1u);
        EXPECT_EQ(table.warnings[0].Text(), c.warning);
    } else {
        EXPECT_TRUE(table.warnings.empty());
    }
}

INSTANTIATE_TEST_SUITE_P(Tables, FoxProContainerTest, ::testing::ValuesIn(kContainers),
                         dbasetest::CaseLabel<ContainerCase>);

}  // namespace
