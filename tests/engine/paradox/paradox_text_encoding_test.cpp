// The text of Paradox tables in the code page their header declares, or in the encoding the user chose.

#include <gtest/gtest.h>

#include "engine/described_table.h"
#include "paradox_test_helpers.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using namespace testsupport;

struct PageCase {
    const char* label;
    std::string driver;
    std::uint16_t codePage;
    std::string encoding;  // chosen by the user; empty: none
    std::string nameBytes, indexNameBytes, defaultBytes;
    std::string name, indexName, defaultText;
    std::string readAs;
};

class ParadoxCodePageTest : public ::testing::TestWithParam<PageCase> {};

TEST_P(ParadoxCodePageTest, NamesIndexesAndChecksAreReadInOneEncoding) {
    const PageCase& c = GetParam();
    PxTable spec;
    spec.sortOrderName = c.driver;
    spec.codePage = c.codePage;
    spec.fields = {{"Id", 0x04, 4}, {c.nameBytes, 0x01, 20}};
    spec.keyFields = 1;
    spec.indexes = {{{2}, c.indexNameBytes}};
    spec.checks = {{1, false, {}, {}, EncodeAlpha(c.defaultBytes, 20), ""}};
    ScratchDirectory dir;
    engine::Session session;
    const auto table = engine::Table::Open(WriteParadoxTable(dir, "T", spec), session, {.encoding = c.encoding});
    const engine::DescribedTable described = engine::Describe(*table);
    ASSERT_EQ(described.fields.size(), 2u);
    EXPECT_EQ(described.fields[1].name, c.name);
    EXPECT_EQ(std::get<std::string>(described.fields[1].defaultValue), c.defaultText);
    ASSERT_EQ(described.indexes.size(), 2u);
    EXPECT_EQ(described.indexes[1].name, c.indexName);
    EXPECT_EQ(described.facts.textEncoding, c.readAs);
    EXPECT_EQ(described.facts.encodingChosen, !c.encoding.empty());
    EXPECT_TRUE(described.warnings.empty()) << described.warnings.front();
}

INSTANTIATE_TEST_SUITE_P(Pages, ParadoxCodePageTest,
                         ::testing::Values(PageCase{"ChineseDriver", "china", 936, "", "\xC9\xE8\xBC\xC6",
                                                    "\xB1\xE0\xBA\xC5", "\xC9\xE8", "设计", "编号", "设", "cp936"},
                                           PageCase{"WindowsDriver", "ANSIINTL", 1252, "", "Caf\xE9", "N\xE9",
                                                    "\xE9t\xE9", "Café", "Né", "été", "cp1252"},
                                           PageCase{"WrongDriverOverridden", "ANSIINTL", 1252, "big5",
                                                    "\xB9\x71\xB8\xDC", "\xB9\x71", "\xB8\xDC", "電話", "電", "話",
                                                    "big5"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.label); });

TEST(ParadoxTextEncoding, CodePageThatCannotBeConvertedIsAWarning) {
    PxTable spec;
    spec.sortOrderName = "oddity";
    spec.codePage = 895;
    spec.fields = {{"Caf\xE9", 0x01, 20}};
    ScratchDirectory dir;
    const auto table = paradoxtest::OpenTable(WriteParadoxTable(dir, "T", spec));
    EXPECT_TRUE(
        paradoxtest::AnyWarningContains(*table, "T.DB: code page 895 cannot be converted; its text is read as ascii"));
    EXPECT_EQ(table->Fields().at(0).FieldName, "Caf\xEF\xBF\xBD");
}

}  // namespace
