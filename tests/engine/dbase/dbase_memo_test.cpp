// The block size of the memo file, in kilobytes; on the corpus, in bytes as DBD::XBase reads it.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>

#include "byte_put.h"
#include "dbase_test_helpers.h"
#include "engine/ascii_case.h"
#include "engine/dbase/memo_file.h"
#include "engine/file_source.h"
#include "program_output.h"

namespace {

using testsupport::DbfLayout;
namespace fs = std::filesystem;

// A dBASE IV memo file whose writer left bytes 20-21 zero and put a 32-bit block size in bytes 4-7.
std::vector<std::uint8_t> DbtWithWideBlockSize(std::uint32_t blockSize) {
    auto bytes = testsupport::BuildDbt(0);
    testsupport::PutU32(bytes, 4, blockSize);
    return bytes;
}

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
                      // Memo fields in a table whose version byte says it has none: still dBASE III's layout.
                      MemoCase{"DbaseIIIWithoutMemoMark", 0x03, "T.DBT", testsupport::BuildDbt(0), 1, nullptr},
                      MemoCase{"FoxProBigEndian", 0x30, "T.FPT", testsupport::BuildFpt(2048), 2, nullptr},
                      MemoCase{"Missing", 0x8B, nullptr, {}, 0, "T.DBT: the memo file is missing"},
                      MemoCase{"ZeroBlockSize", 0x8B, "T.DBT", testsupport::BuildDbt(0), 0, "block size of 0"},
                      MemoCase{"WideBlockSizeInBytesFourToSeven", 0x8B, "T.DBT", DbtWithWideBlockSize(512), 1, nullptr},
                      MemoCase{"LengthInBytesTwentyComesFirst", 0x8B, "T.DBT",
                               [] {
                                   auto bytes = DbtWithWideBlockSize(512);
                                   testsupport::PutU16(bytes, 20, 2048);
                                   return bytes;
                               }(),
                               2, nullptr},
                      // No block size is made of what is not a multiple of 64 bytes.
                      MemoCase{"OddWideBlockSize", 0x8B, "T.DBT", DbtWithWideBlockSize(500), 0, "block size of 0"},
                      MemoCase{"HugeWideBlockSize", 0x8B, "T.DBT", DbtWithWideBlockSize(0x10000), 0, "block size of 0"},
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

// The version byte of the table that owns a memo file, or nothing when the table is not beside it.
std::optional<std::uint8_t> TableVersion(const fs::path& memoFile) {
    for (const auto& sibling : fs::directory_iterator(memoFile.parent_path())) {
        const fs::path& path = sibling.path();
        if (engine::AsciiUpper(path.extension().string()) != ".DBF" ||
            !engine::EqualNoCase(path.stem().string(), memoFile.stem().string()))
            continue;
        const auto file = engine::OpenFileSource(path.string());
        if (!file || (*file)->Size() == 0) return std::nullopt;
        return (*file)->ReadAt(0, 1).front();
    }
    return std::nullopt;
}

std::string DbdXbaseBlockSize(const fs::path& memoFile, std::uint8_t tableVersion) {
    char version[3];
    std::snprintf(version, sizeof version, "%02x", tableVersion);
    const auto size =
        testsupport::ProgramOutput({"perl", QUARVEL_DBD_XBASE_MEMO_BLOCK, memoFile.string(), std::string(version)});
    EXPECT_TRUE(size) << "DBD::XBase could not read the memo file (scripts/setup-deps installs libdbd-xbase-perl)";
    return size.value_or("");
}

// Every dBASE memo file of the corpus beside its table reads with the block size DBD::XBase finds: dBASE III's
// fixed, the others' from their header, JxBase's, which keep it in bytes 4-7, among them.
TEST(DbaseMemoCorpus, BlockSizesAgreeWithDbdXbase) {
    const fs::path corpus = fs::path(QUARVEL_CORPUS_DIR) / "dbase";
    if (!fs::exists(corpus)) GTEST_SKIP() << "no dBASE corpus at " << corpus;
    std::set<std::string> compared;
    for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
        if (!entry.is_regular_file() || engine::AsciiUpper(entry.path().extension().string()) != ".DBT") continue;
        const auto version = TableVersion(entry.path());
        if (!version || engine::dbase::MemoFileKindOf(*version) == engine::dbase::MemoFileKind::FoxPro) continue;
        SCOPED_TRACE(entry.path().string());
        const auto file = engine::OpenFileSource(entry.path().string());
        ASSERT_TRUE(file) << file.defect();
        const auto ours = engine::dbase::MemoBlockSize((*file)->ReadAt(0, engine::dbase::kMemoHeaderBytes),
                                                       engine::dbase::MemoFileKindOf(*version));
        ASSERT_TRUE(ours) << ours.defect();
        EXPECT_EQ(std::to_string(*ours) + "\n", DbdXbaseBlockSize(entry.path(), *version));
        compared.insert(entry.path().filename().string());
    }
    EXPECT_TRUE(compared.count("112.dbt")) << "the JxBase memo files are missing from the corpus";
}

}  // namespace
