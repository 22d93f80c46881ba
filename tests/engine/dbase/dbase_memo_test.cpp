// The block size of the memo file, in kilobytes.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"

namespace {

using testsupport::DbfLayout;

struct MemoCase {
    const char* label;
    std::uint8_t version;
    const char* memoFileName;  // nullptr: no memo file
    std::vector<std::uint8_t> memoBytes;
    std::uint16_t blockSizeKB;
    const char* warningText;  // nullptr: no warning
};

class DbaseMemoTest : public ::testing::TestWithParam<MemoCase> {};

TEST_P(DbaseMemoTest, ReportsTheMemoBlockSize) {
    const MemoCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = c.version;
    layout.fields = {{"NAME", 'C', 10}, {"NOTES", 'M', c.version == 0x30 ? std::uint8_t{4} : std::uint8_t{10}}};
    const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
    if (c.memoFileName) dir.Write(c.memoFileName, c.memoBytes);
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.properties.blockSizeKB, c.blockSizeKB);
    if (c.warningText) {
        EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warningText));
    } else {
        EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();
    }
}

INSTANTIATE_TEST_SUITE_P(
    MemoFiles, DbaseMemoTest,
    ::testing::Values(MemoCase{"DbaseIVKilobyteBlocks", 0x8B, "T.DBT", testsupport::BuildDbt(1024), 1, nullptr},
                      MemoCase{"DbaseIVLargeBlocks", 0x8B, "t.dbt", testsupport::BuildDbt(4096), 4, nullptr},
                      MemoCase{"HalfKilobyteCountsAsOne", 0x8C, "T.DBT", testsupport::BuildDbt(512), 1, nullptr},
                      // dBASE III memo files have fixed 512-byte blocks whatever their header holds.
                      MemoCase{"DbaseIIIFixedBlocks", 0x83, "T.DBT", testsupport::BuildDbt(0), 1, nullptr},
                      MemoCase{"FoxProBigEndian", 0x30, "T.FPT", testsupport::BuildFpt(2048), 2, nullptr},
                      MemoCase{"Missing", 0x8B, nullptr, {}, 0, "T.DBT: the memo file is missing"},
                      MemoCase{"ZeroBlockSize", 0x8B, "T.DBT", testsupport::BuildDbt(0), 0, "block size of 0"},
                      MemoCase{"Truncated", 0x8B, "T.DBT", {1, 0, 0}, 0, "shorter than its header"}),
    dbasetest::CaseLabel<MemoCase>);

TEST(DbaseMemo, TableWithoutMemoFieldsHasNoBlockSize) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = 0x8B;
    layout.fields = {{"NAME", 'C', 10}};
    const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
    dir.Write("T.DBT", testsupport::BuildDbt(1024));
    const auto table = dbasetest::ReadTable(path);
    EXPECT_EQ(table.properties.blockSizeKB, 0);
    EXPECT_TRUE(table.warnings.empty());
}

}  // namespace
