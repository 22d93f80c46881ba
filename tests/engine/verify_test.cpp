// Verifying a table (OpenOptions::verify): its data read against its header, each disagreement a warning.
// Without verifying, only headers are read and none of these warnings appear.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "dbase_fixture_writer.h"
#include "engine/session.h"
#include "engine/table.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testsupport::ScratchDirectory;

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

void PutU32(Bytes& bytes, std::size_t at, std::uint32_t value) {
    PutU16(bytes, at, static_cast<std::uint16_t>(value & 0xFFFF));
    PutU16(bytes, at + 2, static_cast<std::uint16_t>(value >> 16));
}

std::vector<std::string> Warnings(const std::string& path, bool verify) {
    const engine::Session session;
    std::vector<std::string> texts;
    const auto table = engine::Table::Open(path, session, engine::OpenOptions{verify});
    for (const auto& warning : table->Warnings()) texts.push_back(warning.Text());
    return texts;
}

std::string Joined(const std::vector<std::string>& warnings) {
    std::string text;
    for (const auto& warning : warnings) text += warning + "\n";
    return text;
}

struct VerifyCase {
    const char* label;
    std::function<void(Bytes&)> damage;
    std::vector<const char*> warnings;  // parts of the warnings verifying gives; none for a sound table
};

void ExpectWarnings(const VerifyCase& c, const std::string& path) {
    SCOPED_TRACE(c.label);
    const std::vector<std::string> verified = Warnings(path, true);
    EXPECT_EQ(verified.size(), c.warnings.size()) << Joined(verified);
    for (const char* part : c.warnings) EXPECT_NE(Joined(verified).find(part), std::string::npos) << part;
    EXPECT_TRUE(Warnings(path, false).empty()) << Joined(Warnings(path, false));
}

// An unkeyed table of 100 records of 24 bytes in 1 KB blocks: 42 records a block, 3 blocks.
constexpr std::size_t kParadoxHeaderSize = 2048;
constexpr std::size_t kParadoxBlock = 1024;

testsupport::PxTable ParadoxSpec(std::vector<testsupport::PxField> fields) {
    testsupport::PxTable spec;
    spec.fields = std::move(fields);
    spec.recordCount = 100;
    spec.blockSizeKB = 1;
    return spec;
}

TEST(VerifyParadox, DataThatDisagreesWithTheHeaderIsNamed) {
    const std::vector<VerifyCase> cases = {
        {"sound table", [](Bytes&) {}, {}},
        {"header counts more records",
         [](Bytes& b) { PutU32(b, 0x06, 150); },
         {"T.DB: the data blocks hold 100 records; the header says 150"}},
        {"file one block short",
         [](Bytes& b) { b.resize(b.size() - kParadoxBlock); },
         {"T.DB: the file is 4096 bytes, shorter than the 5120 bytes of its 3 blocks",
          "T.DB: the chain of data blocks leads to block 3, past the end of the file",
          "T.DB: the data blocks hold 84 records; the header says 100"}},
        {"chain loops",
         [](Bytes& b) { PutU16(b, kParadoxHeaderSize + 2 * kParadoxBlock, 1); },
         {"T.DB: the chain of data blocks loops back to block 1"}},
        {"last record between records",
         [](Bytes& b) { PutU16(b, kParadoxHeaderSize + 4, 5); },
         {"T.DB: data block 1 gives its last record at byte 5, where no record starts",
          "the data blocks hold 0 records; the header says 100"}},
        // The chain, not the order in the file, decides which blocks hold the table's records.
        {"chain runs 1, 3, 2",
         [](Bytes& b) {
             PutU16(b, kParadoxHeaderSize, 3);
             PutU16(b, kParadoxHeaderSize + 2 * kParadoxBlock, 2);
             PutU16(b, kParadoxHeaderSize + kParadoxBlock, 0);
         },
         {}},
        {"chain skips block 2",
         [](Bytes& b) { PutU16(b, kParadoxHeaderSize, 3); },
         {"T.DB: the data blocks hold 58 records; the header says 100"}},
        {"chain loops back after a step backwards",
         [](Bytes& b) {
             PutU16(b, kParadoxHeaderSize, 3);
             PutU16(b, kParadoxHeaderSize + 2 * kParadoxBlock, 2);
             PutU16(b, kParadoxHeaderSize + kParadoxBlock, 3);
         },
         {"T.DB: the chain of data blocks loops back to block 3"}},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        const auto spec = ParadoxSpec({{"Id", 0x04, 4}, {"Name", 0x01, 20}});
        Bytes table = testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), spec.recordCount);
        c.damage(table);
        ExpectWarnings(c, dir.Write("T.DB", table));
    }
}

// Record counts whose data spans one and many of the runs the file is read in.
TEST(VerifyParadox, BlobValuesPastTheEndOfTheBlobFileAndRepeatedNames) {
    for (const std::uint32_t records : {100u, 8000u}) {
        SCOPED_TRACE(records);
        ScratchDirectory dir;
        auto spec = ParadoxSpec({{"Id", 0x04, 4}, {"NOTES", 0x0C, 20}, {"Notes", 0x01, 10}});
        spec.recordCount = records;
        testsupport::WriteParadoxTable(dir, "T", spec);  // with its 4 KB .MB file
        Bytes record(34, 0);
        PutU32(record, 4 + 10, 0x00100000);  // the locator after the 10-byte leader: place, then length
        PutU32(record, 4 + 14, 500);
        const Bytes table = testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), records, record);
        const std::string outside =
            "T.DB: " + std::to_string(records) + " blob values lie past the end of the .MB file (4096 bytes)";
        ExpectWarnings({"blobs", {}, {"T.DB: field name \"NOTES\" appears 2 times", outside.c_str()}},
                       dir.Write("T.DB", table));
    }
}

// A dBASE III table of 4 records (NAME C10, NOTES M10) with its memo file of one 512-byte block.
testsupport::DbfLayout DbaseLayout() {
    testsupport::DbfLayout layout;
    layout.version = 0x83;
    layout.recordCount = 4;
    layout.fields = {{"NAME", 'C', 10}, {"NOTES", 'M', 10}};
    return layout;
}

constexpr std::size_t kDbaseHeaderLength = 32 + 2 * 32 + 1;

TEST(VerifyDbase, DataThatDisagreesWithTheHeaderIsNamed) {
    const std::vector<VerifyCase> cases = {
        {"sound table", [](Bytes&) {}, {}},
        {"header counts fewer records",
         [](Bytes& b) { PutU32(b, 4, 2); },
         {"T.DBF: the file holds 4 whole records; the header says 2"}},
        {"memo reference past the memo file",
         [](Bytes& b) {
             const std::string reference = "        99";
             std::copy(reference.begin(), reference.end(), b.begin() + kDbaseHeaderLength + 11);
         },
         {"T.DBF: 1 memo references point past the end of the memo file (1 blocks)"}},
    };
    for (const auto& c : cases) {
        ScratchDirectory dir;
        dir.Write("T.DBT", testsupport::BuildDbt(512));
        Bytes table = testsupport::BuildDbf(DbaseLayout());
        c.damage(table);
        ExpectWarnings(c, dir.Write("T.DBF", table));
    }
}

// 20,000 records of 21 bytes span more than one of the runs the file is read in.
TEST(VerifyDbase, MemoReferencesAreCheckedInEveryRecord) {
    ScratchDirectory dir;
    dir.Write("T.DBT", testsupport::BuildDbt(512));
    testsupport::DbfLayout layout = DbaseLayout();
    layout.recordCount = 20000;
    Bytes table = testsupport::BuildDbf(layout);
    const std::string reference = "        99";
    for (const std::size_t record : {0u, 12482u, 12483u, 19999u})
        std::copy(reference.begin(), reference.end(), table.begin() + kDbaseHeaderLength + record * 21 + 11);
    ExpectWarnings({"references", {}, {"T.DBF: 4 memo references point past the end of the memo file (1 blocks)"}},
                   dir.Write("T.DBF", table));
}

TEST(VerifyDbase, RepeatedFieldNamesAreNamed) {
    ScratchDirectory dir;
    testsupport::DbfLayout layout = DbaseLayout();
    layout.fields = {{"NAME", 'C', 10}, {"CITY", 'C', 10}, {"NAME", 'C', 5}};
    ExpectWarnings({"repeated", {}, {"T.DBF: field name \"NAME\" appears 2 times"}},
                   dir.Write("T.DBF", testsupport::BuildDbf(layout)));
}

}  // namespace

// The data blocks of a protected table are encrypted: verifying reads them decrypted.
TEST(VerifyParadox, ProtectedTablesOfTheCorpusAreSound) {
    const std::filesystem::path folder =
        std::filesystem::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/encrypt";
    if (!std::filesystem::is_directory(folder)) GTEST_SKIP() << "no corpus at " << folder;
    for (const char* name : {"encrypted.db", "encrypted35.db", "encryptedmemo.db"}) {
        SCOPED_TRACE(name);
        engine::Session session;
        session.AddPassword("123");
        const auto table = engine::Table::Open((folder / name).string(), session, engine::OpenOptions{true});
        EXPECT_TRUE(table->Warnings().empty()) << table->Warnings().front();
        EXPECT_GT(table->RecordCount(), 0u);
    }
}
