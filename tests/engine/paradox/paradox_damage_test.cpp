// Damaged and hostile table headers: a clear error naming the file and the defect, never a crash.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/errors.h"
#include "paradox_test_helpers.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using namespace testsupport;
using Bytes = std::vector<std::uint8_t>;

PxTable GoodTable() {
    PxTable spec;
    spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}, {"Amount", 0x05, 8}};
    spec.keyFields = 1;
    return spec;
}

void PutU16(Bytes& bytes, std::size_t at, std::uint16_t value) {
    bytes[at] = static_cast<std::uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Where the field names of GoodTable's header begin: version 7 header, 3 fields.
constexpr std::size_t kFirstNameOffset = 0x78 + 3 * 2 + 4 + 3 * 4 + 261;

struct DamageCase {
    const char* label;
    std::function<void(Bytes&)> damage;
    const char* defect;
};

TEST(ParadoxDamagedHeader, EachDefectGivesAnErrorNamingFileAndDefect) {
    const std::vector<DamageCase> cases = {
        {"cut to 40 bytes", [](Bytes& b) { b.resize(40); }, "broken.DB: not a Paradox or dBASE table"},
        {"cut inside the header", [](Bytes& b) { b.resize(1000); },
         "broken.DB: the file ends at byte 1000, inside its 2048-byte header"},
        {"no fields", [](Bytes& b) { PutU16(b, 0x21, 0); }, "broken.DB: field count 0 is out of range"},
        {"negative field count", [](Bytes& b) { PutU16(b, 0x21, 0xFFFF); },
         "broken.DB: field count -1 is out of range"},
        {"absurd field count", [](Bytes& b) { PutU16(b, 0x21, 30000); },
         "broken.DB: field 4 has unknown type 0 or size 0"},
        {"more key fields than fields", [](Bytes& b) { PutU16(b, 0x23, 4); },
         "broken.DB: key field count 4 is out of range"},
        {"unknown field type", [](Bytes& b) { b[0x78 + 2] = 0x07; },
         "broken.DB: field 2 has unknown type 7 or size 20"},
        {"short with size 3", [](Bytes& b) { b[0x78 + 5] = 3; }, "broken.DB: field 3 has unknown type 5 or size 3"},
        {"record size off by one", [](Bytes& b) { PutU16(b, 0x00, 33); },
         "broken.DB: record size 33 does not match its fields (32 bytes)"},
        {"header size below the fixed part", [](Bytes& b) { PutU16(b, 0x02, 0x20); },
         "broken.DB: not a Paradox or dBASE table"},
        {"header ends inside the field names", [](Bytes& b) { PutU16(b, 0x02, kFirstNameOffset + 2); },
         "broken.DB: the name of field 1 runs past the header"},
        {"field names without terminator",
         [](Bytes& b) { std::fill(b.begin() + kFirstNameOffset, b.end(), std::uint8_t{'A'}); },
         "broken.DB: the name of field 1 runs past the header"},
        {"damaged sort order name",
         [](Bytes& b) { std::fill(b.begin() + kFirstNameOffset + 17, b.begin() + kFirstNameOffset + 17 + 6, 0x01); },
         "broken.DB: the field numbers or the sort order name after the field names are damaged"},
        {"index file type", [](Bytes& b) { b[0x04] = 5; }, "broken.DB: not a Paradox or dBASE table"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchDirectory dir;
        Bytes bytes = ParadoxTableHeader(GoodTable());
        c.damage(bytes);
        const std::string path = dir.Write("broken.DB", bytes);
        try {
            paradoxtest::OpenTable(path);
            ADD_FAILURE() << "opened";
        } catch (const engine::EDatabaseError& error) {
            EXPECT_STREQ(error.what(), c.defect);
        }
    }
}

TEST(ParadoxDamagedHeader, AMissingFileIsNamed) {
    ScratchDirectory dir;
    try {
        paradoxtest::OpenTable(dir.Path() + "/absent.db");
        FAIL() << "opened";
    } catch (const engine::EDatabaseError& error) {
        EXPECT_EQ(std::string(error.what()).rfind("absent.db: ", 0), 0u) << error.what();
    }
}

// Every cut and many random changes of a table and its index and validity files: each either opens or
// gives EDatabaseError; anything else (another exception, a crash, a sanitizer report) fails.
TEST(ParadoxDamagedHeader, TruncatedAndScrambledFilesGiveCleanResults) {
    PxTable spec = GoodTable();
    spec.checks = {{2, true, EncodeNumber(1), EncodeNumber(2), EncodeNumber(1.5), "#.##"}};
    spec.indexes = {{{2}, "", true, 0, false}, {{2, 3}, "Both", true, 0x01, false}};
    const Bytes table = ParadoxTableHeader(spec);
    const std::vector<std::pair<std::string, Bytes>> companions = {
        {"t.PX", ParadoxPrimaryIndexHeader(spec)},
        {"t.X02", ParadoxSecondaryIndexHeader(spec, spec.indexes[0])},
        {"t.XG0", ParadoxSecondaryIndexHeader(spec, spec.indexes[1])},
        {"t.VAL", ParadoxValidityFile(spec)},
    };
    auto openCleanly = [](const std::string& path) {
        try {
            paradoxtest::OpenTable(path);
        } catch (const engine::EDatabaseError&) {
        }
    };

    ScratchDirectory dir;
    for (const auto& [name, bytes] : companions) dir.Write(name, bytes);
    const std::size_t structureEnd = kFirstNameOffset + 40;
    for (std::size_t cut = 0; cut <= structureEnd; ++cut)
        openCleanly(dir.Write("t.DB", Bytes(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(cut))));
    dir.Write("t.DB", table);
    for (const auto& [name, bytes] : companions) {
        for (std::size_t cut = 0; cut <= std::min<std::size_t>(bytes.size(), 0x1C0); ++cut) {
            dir.Write(name, Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
            openCleanly(dir.Path() + "/t.DB");
        }
        dir.Write(name, bytes);
    }

    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        const auto& [name, original] = round % 5 == 0 ? std::make_pair(std::string("t.DB"), table)
                                                      : companions[static_cast<std::size_t>(round % 5 - 1)];
        Bytes bytes = original;
        const std::size_t limit = std::min<std::size_t>(bytes.size(), structureEnd);
        for (int change = 0; change < 4; ++change) bytes[random() % limit] = static_cast<std::uint8_t>(random());
        dir.Write(name, bytes);
        openCleanly(dir.Path() + "/t.DB");
        dir.Write(name, original);
    }
}

}  // namespace
