// A file that starts like a table of either format and then fails a check of its header is reported with that
// check; only a file that looks like neither is "not a Paradox or dBASE table".

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "byte_put.h"
#include "damaged_bytes.h"
#include "dbase_fixture_writer.h"
#include "engine/errors.h"
#include "engine/paradox/header.h"
#include "engine/session.h"
#include "engine/table.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using testsupport::Changed;
using testsupport::Cut;

constexpr std::size_t kBlockSizeOffset = 0x05;
constexpr std::size_t kVersionOffset = 0x39;

// The error that opening the file (written under name) gives, or "opened".
std::string OpenError(const std::string& name, const Bytes& bytes) {
    testsupport::ScratchDirectory dir;
    engine::Session session;
    try {
        engine::Table::Open(dir.Write(name, bytes), session);
        return "opened";
    } catch (const engine::EDatabaseError& error) {
        return error.what();
    }
}

Bytes ParadoxTable() {
    testsupport::PxTable spec;
    spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}};
    spec.keyFields = 1;
    return testsupport::ParadoxTableHeader(spec);
}

Bytes DbaseTable() {
    testsupport::DbfLayout layout;
    layout.fields = {{"NAME", 'C', 10}};
    return testsupport::BuildDbf(layout);
}

struct DamageCase {
    const char* label;
    const char* name;
    std::function<Bytes()> bytes;
    std::string error;
};

TEST(DamagedHeaders, AreReportedWithTheCheckTheyFail) {
    const std::string notATable = "not a Paradox or dBASE table";
    const std::vector<DamageCase> cases = {
        {"Paradox table cut to 64 bytes", "T.DB", [] { return Cut(ParadoxTable(), 64); },
         "the file has 64 bytes, too few for a Paradox header"},
        {"Paradox table cut where the field counts end", "T.DB",
         [] { return Cut(ParadoxTable(), engine::paradox::kFieldCountsEnd); },
         "the file has 37 bytes, too few for a Paradox header"},
        {"Paradox version 13", "T.DB", [] { return Changed(ParadoxTable(), kVersionOffset, 13); },
         "unknown file version 13"},
        {"Paradox block size 0", "T.DB", [] { return Changed(ParadoxTable(), kBlockSizeOffset, 0); },
         "block size of 0 KB is out of range"},
        {"Paradox file type 9", "T.DB", [] { return Changed(ParadoxTable(), 0x04, 9); }, "unknown file type 9"},
        {"Paradox header size inside the fixed part", "T.DB",
         [] {
             Bytes bytes = ParadoxTable();
             testsupport::PutU16(bytes, 0x02, 0x20);
             return bytes;
         },
         "header size 32 is smaller than the fixed header"},
        {"Paradox primary index given as a table", "T.DB",
         [] {
             testsupport::PxTable spec;
             spec.fields = {{"Id", 0x16, 4}};
             spec.keyFields = 1;
             return testsupport::ParadoxPrimaryIndexHeader(spec);
         },
         "is a Paradox index file, not a table"},
        {"dBASE table cut to 20 bytes", "T.DBF", [] { return Cut(DbaseTable(), 20); },
         "the file is 20 bytes long, shorter than the 32-byte table header"},
        // Two checks failed: no longer told from a file of another kind.
        {"Paradox version and block size both damaged", "T.DB",
         [] { return Changed(Changed(ParadoxTable(), kVersionOffset, 13), kBlockSizeOffset, 0); }, notATable},
        {"Paradox table cut before its field counts", "T.DB",
         [] { return Cut(ParadoxTable(), engine::paradox::kFieldCountsEnd - 1); }, notATable},
        {"dBASE table cut inside its date", "T.DBF", [] { return Cut(DbaseTable(), 3); }, notATable},
        {"dBASE memo file", "T.DBF", [] { return testsupport::BuildDbt(512); }, notATable},
        {"production index", "T.DBF",
         [] {
             return testsupport::BuildMdx({{"NAME", "NAME", "", false, false}});
         },
         notATable},
        {"text", "T.DB", [] { return Bytes(128, 'x'); }, notATable},
        {"empty file", "T.DBF", [] { return Bytes(); }, notATable},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(OpenError(c.name, c.bytes()), std::string(c.name) + ": " + c.error);
    }
}

// A real table damaged each way in a copy.
TEST(DamagedHeaders, ARealParadoxTableNamesEachDamage) {
    const fs::path original =
        fs::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/db/CUSTOMER.DB";
    if (!fs::exists(original)) GTEST_SKIP() << "no Paradox corpus at " << original;
    std::ifstream in(original, std::ios::binary);
    const Bytes table((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(OpenError("CUSTOMER.DB", table), "opened");
    EXPECT_EQ(OpenError("CUSTOMER.DB", Cut(table, 64)),
              "CUSTOMER.DB: the file has 64 bytes, too few for a Paradox header");
    EXPECT_EQ(OpenError("CUSTOMER.DB", Changed(table, kVersionOffset, 13)), "CUSTOMER.DB: unknown file version 13");
    EXPECT_EQ(OpenError("CUSTOMER.DB", Changed(table, kBlockSizeOffset, 0)),
              "CUSTOMER.DB: block size of 0 KB is out of range");
}

}  // namespace
