// The production index's tags as index definitions, and the key-field marks they give.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"
#include "engine/dbase/mdx_index.h"

namespace {

using namespace engine;
using testsupport::DbfLayout;
using testsupport::MdxTagLayout;

DbfLayout IndexedTable() {
    DbfLayout layout;
    layout.version = 0x03;
    layout.productionIndex = true;
    layout.fields = {{"CUSTNO", 'N', 6}, {"LNAME", 'C', 20}, {"FNAME", 'C', 20}, {"CITY", 'C', 20}};
    return layout;
}

TEST(DbaseIndexes, OneDefinitionPerTagInTagTableOrder) {
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("CUST.DBF", testsupport::BuildDbf(IndexedTable()));
    dir.Write("cust.mdx", testsupport::BuildMdx({{"CUSTNO", "CUSTNO", "", true, false},
                                                 {"NAME", "UPPER(LNAME)+UPPER(FNAME)", "", false, false},
                                                 {"CITY_D", " city ", "", false, true},
                                                 {"ACTIVE", "LNAME", ".NOT. DELETED()", true, true},
                                                 {"CITY_U", "UPPER(CITY)", "", false, false, 0x01}}));
    const auto table = dbasetest::ReadTable(path);
    ASSERT_EQ(table.indexes.size(), 5u);

    const IndexDef& custno = table.indexes[0];
    EXPECT_EQ(custno.name, "CUSTNO");
    EXPECT_EQ(custno.fields, "CUSTNO");
    EXPECT_EQ(custno.expression, "");
    EXPECT_EQ(custno.options, unsigned{kIndexUnique});
    EXPECT_TRUE(custno.maintained);

    const IndexDef& name = table.indexes[1];
    EXPECT_EQ(name.fields, "");
    EXPECT_EQ(name.expression, "UPPER(LNAME)+UPPER(FNAME)");
    EXPECT_EQ(name.options, unsigned{kIndexExpression});

    const IndexDef& city = table.indexes[2];  // a field name in other case, with blanks, is still that field
    EXPECT_EQ(city.fields, "CITY");
    EXPECT_EQ(city.options, unsigned{kIndexDescending});

    const IndexDef& active = table.indexes[3];
    EXPECT_EQ(active.fields, "LNAME");
    EXPECT_EQ(active.filter, ".NOT. DELETED()");
    EXPECT_EQ(active.options, unsigned{kIndexUnique | kIndexDescending});

    const IndexDef& cityUnique = table.indexes[4];  // unique by byte 23 of its tag header alone
    EXPECT_EQ(cityUnique.expression, "UPPER(CITY)");
    EXPECT_EQ(cityUnique.options, unsigned{kIndexExpression | kIndexUnique});

    EXPECT_EQ(table.keyFields, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(table.warnings.empty());
}

TEST(DbaseIndexes, IndexIsReadOnlyWhenTheHeaderNamesOne) {
    testsupport::ScratchDirectory dir;
    auto layout = IndexedTable();
    layout.productionIndex = false;
    const std::string path = dir.Write("CUST.DBF", testsupport::BuildDbf(layout));
    dir.Write("CUST.MDX", testsupport::BuildMdx({{"CUSTNO", "CUSTNO", "", false, false}}));
    dir.Write("CUST.NDX", std::vector<std::uint8_t>(512, 0));
    const auto table = dbasetest::ReadTable(path);
    EXPECT_TRUE(table.indexes.empty());
    EXPECT_TRUE(table.warnings.empty());
}

struct BrokenIndexCase {
    const char* label;
    std::vector<std::uint8_t> (*make)();  // nullptr: no index file
    const char* warningText;
};

std::vector<std::uint8_t> OneTagIndex() {
    return testsupport::BuildMdx({{"CUSTNO", "CUSTNO", "", false, false}});
}

std::vector<std::uint8_t> Patched(std::size_t offset, std::uint8_t value) {
    auto bytes = OneTagIndex();
    bytes[offset] = value;
    return bytes;
}

const BrokenIndexCase kBrokenIndexes[] = {
    {"Missing", nullptr, "production index is missing"},
    {"Empty", [] { return std::vector<std::uint8_t>{}; }, "shorter than its header"},
    {"WrongVersion", [] { return Patched(0, 7); }, "version byte 7"},
    {"TooManyTags", [] { return Patched(28, 49); }, "49 tags in use"},
    {"TagHeaderBeyondEnd", [] { return Patched(544, 200); }, "beyond the end of the file"},
    {"TagHeaderOnFileHeader", [] { return Patched(544, 0); }, "points to the file header"},
    {"EmptyExpression", [] { return Patched(4 * 512 + 24, 0); }, "key expression is empty"},
    {"UnknownEntryLength", [] { return Patched(26, 17); }, "17 bytes"},
    {"TagTableCut",
     [] {
         auto bytes = OneTagIndex();
         bytes.resize(546);
         return bytes;
     },
     "tag table ends"},
};

class DbaseBrokenIndexTest : public ::testing::TestWithParam<BrokenIndexCase> {};

TEST_P(DbaseBrokenIndexTest, IsAWarningBesideAReadableTable) {
    const BrokenIndexCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("CUST.DBF", testsupport::BuildDbf(IndexedTable()));
    if (c.make) dir.Write("CUST.MDX", c.make());
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.fieldNames.size(), 4u);
    EXPECT_TRUE(table.indexes.empty());
    EXPECT_EQ(table.keyFields, (std::vector<bool>(4, false)));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "CUST.MDX: "));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warningText));
}

INSTANTIATE_TEST_SUITE_P(Defects, DbaseBrokenIndexTest, ::testing::ValuesIn(kBrokenIndexes),
                         dbasetest::CaseLabel<BrokenIndexCase>);

}  // namespace
