// The production index's tags as index definitions, and the key-field marks they give.

#include <gtest/gtest.h>

#include "cdx_fixture_writer.h"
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

DbfLayout FoxProTable(std::uint8_t version) {
    auto layout = IndexedTable();
    layout.version = version;
    return layout;
}

std::vector<std::uint8_t> FoxProTags() {
    return testsupport::BuildCdx({{{"CITY", "city", "", false, false, true},
                                   {"CUSTNO", "custno", "", false, true, false},
                                   {"FULLNAME", "lname+fname", "", true, false, false},
                                   {"LIVING", "LNAME", "!DELETED()", false, false, false}}})
        .bytes;
}

TEST(FoxProIndexes, OneDefinitionPerTagOfTheStructuralIndex) {
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("cust.dbf", testsupport::BuildDbf(FoxProTable(0x30)));
    dir.Write("CUST.CDX", FoxProTags());
    const auto table = dbasetest::ReadTable(path);
    ASSERT_EQ(table.indexes.size(), 4u);

    EXPECT_EQ(table.indexes[0].name, "CITY");
    EXPECT_EQ(table.indexes[0].fields, "CITY");
    EXPECT_EQ(table.indexes[0].options, unsigned{kIndexDescending});
    EXPECT_EQ(table.indexes[1].fields, "CUSTNO");  // a candidate key refuses duplicates: it is unique
    EXPECT_EQ(table.indexes[1].options, unsigned{kIndexUnique});
    EXPECT_EQ(table.indexes[2].fields, "");
    EXPECT_EQ(table.indexes[2].expression, "lname+fname");
    EXPECT_EQ(table.indexes[2].options, unsigned{kIndexExpression | kIndexUnique});
    EXPECT_EQ(table.indexes[3].fields, "LNAME");
    EXPECT_EQ(table.indexes[3].filter, "!DELETED()");
    EXPECT_EQ(table.indexes[3].options, 0u);
    for (const IndexDef& index : table.indexes) EXPECT_TRUE(index.maintained);

    EXPECT_EQ(table.keyFields, (std::vector<bool>{true, true, false, true}));
    EXPECT_TRUE(table.warnings.empty());
}

struct CompanionCase {
    const char* label;
    std::uint8_t version;
    bool productionIndex;
    bool withMdx;
    std::size_t indexes;  // 1: the .MDX's tag; 4: the .CDX's tags
};

// FoxPro 2 tables without memo fields carry dBASE III's version byte: their .CDX is their production index.
const CompanionCase kCompanions[] = {
    {"VisualFoxPro", 0x30, true, false, 4},       {"FoxPro2WithMemo", 0xF5, true, false, 4},
    {"FoxPro2WithoutMemo", 0x03, true, false, 4}, {"DbasePrefersItsMdx", 0x03, true, true, 1},
    {"FoxProIgnoresAnMdx", 0x30, true, true, 4},  {"FoxProHeaderNamesNoIndex", 0x30, false, false, 0},
};

class FoxProIndexCompanionTest : public ::testing::TestWithParam<CompanionCase> {};

TEST_P(FoxProIndexCompanionTest, ReadsTheIndexTheHeaderNames) {
    const CompanionCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    auto layout = FoxProTable(c.version);
    layout.productionIndex = c.productionIndex;
    const std::string path = dir.Write("CUST.DBF", testsupport::BuildDbf(layout));
    dir.Write("Cust.cdx", FoxProTags());
    if (c.withMdx) dir.Write("CUST.MDX", OneTagIndex());
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.indexes.size(), c.indexes);
    EXPECT_TRUE(table.warnings.empty());
}

INSTANTIATE_TEST_SUITE_P(Tables, FoxProIndexCompanionTest, ::testing::ValuesIn(kCompanions),
                         dbasetest::CaseLabel<CompanionCase>);

struct BrokenCdxCase {
    const char* label;
    std::uint8_t version;
    std::vector<std::uint8_t> (*make)();  // nullptr: no index file
    const char* warningText;
};

const BrokenCdxCase kBrokenCdx[] = {
    {"Missing", 0x30, nullptr, "CUST.CDX: the structural index is missing"},
    {"Empty", 0x30, [] { return std::vector<std::uint8_t>{}; }, "CUST.CDX: the structural index is damaged (the file"},
    {"NotCompound", 0xF5,
     [] {
         auto bytes = FoxProTags();
         bytes[14] = 0x20;
         return bytes;
     },
     "do not mark a compound index"},
    {"TagHeaderCut", 0x03,
     [] {
         auto bytes = FoxProTags();
         bytes.resize(bytes.size() - 1024);
         return bytes;
     },
     "tag LIVING: its header at offset"},
};

class FoxProBrokenIndexTest : public ::testing::TestWithParam<BrokenCdxCase> {};

TEST_P(FoxProBrokenIndexTest, IsAWarningBesideAReadableTable) {
    const BrokenCdxCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("CUST.DBF", testsupport::BuildDbf(FoxProTable(c.version)));
    if (c.make) dir.Write("CUST.CDX", c.make());
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.fieldNames.size(), 4u);
    EXPECT_TRUE(table.indexes.empty());
    EXPECT_EQ(table.keyFields, (std::vector<bool>(4, false)));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warningText));
}

INSTANTIATE_TEST_SUITE_P(Defects, FoxProBrokenIndexTest, ::testing::ValuesIn(kBrokenCdx),
                         dbasetest::CaseLabel<BrokenCdxCase>);

}  // namespace
