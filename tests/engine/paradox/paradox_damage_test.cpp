// Damaged and hostile table headers: a clear error naming the file and the defect, never a crash.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>

#include "engine/errors.h"
#include "engine/paradox/header.h"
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
        {"cut to 40 bytes", [](Bytes& b) { b.resize(40); },
         "broken.DB: the file has 40 bytes, too few for a Paradox header"},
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
         "broken.DB: header size 32 is smaller than the fixed header"},
        {"header ends inside the field names", [](Bytes& b) { PutU16(b, 0x02, kFirstNameOffset + 2); },
         "broken.DB: the name of field 1 runs past the header"},
        {"field names without terminator",
         [](Bytes& b) { std::fill(b.begin() + kFirstNameOffset, b.end(), std::uint8_t{'A'}); },
         "broken.DB: the name of field 1 runs past the header"},
        {"damaged sort order name",
         [](Bytes& b) { std::fill(b.begin() + kFirstNameOffset + 17, b.begin() + kFirstNameOffset + 17 + 6, 0x01); },
         "broken.DB: the field numbers or the sort order name after the field names are damaged"},
        {"index file type", [](Bytes& b) { b[0x04] = 5; }, "broken.DB: is a Paradox index file, not a table"},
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

// What opening a table gave: its error, or the table.
struct OpenOutcome {
    std::string error;
    std::unique_ptr<engine::Table> table;
};

OpenOutcome OpenOrFail(const std::string& path) {
    try {
        return {{}, paradoxtest::OpenTable(path)};
    } catch (const engine::EDatabaseError& error) {
        return {error.what(), nullptr};
    }
}

// A message that names the file and, after it, a defect.
bool NamesFileAndDefect(const std::string& message, const std::string& fileName) {
    return message.rfind(fileName + ": ", 0) == 0 && message.size() > fileName.size() + 2;
}

std::vector<std::string> WarningTexts(const engine::Table& table) {
    std::vector<std::string> texts;
    for (const auto& warning : table.Warnings()) texts.push_back(warning.Text());
    return texts;
}

std::vector<std::string> FieldNames(const engine::Table& table) {
    std::vector<std::string> names;
    for (const auto& field : table.Fields()) names.push_back(field.FieldName);
    return names;
}

// The defect of a header file cut to the given length, inside its header.
std::string HeaderCutDefect(std::size_t cut, std::size_t headerSize) {
    if (cut < engine::paradox::kFixedHeaderSize)
        return "the file has " + std::to_string(cut) + " bytes, too few for a Paradox header";
    return "the file ends at byte " + std::to_string(cut) + ", inside its " + std::to_string(headerSize) +
           "-byte header";
}

// The defect of a .VAL cut to the given length: its fixed part, then the check records ending at checkEnds.
// After them comes the table's field list, which is not read: a cut there loses nothing.
std::string ValidityCutDefect(std::size_t cut, const std::vector<std::size_t>& checkEnds) {
    constexpr std::size_t kFirstCheckOffset = 0x35;
    if (cut < kFirstCheckOffset) return "the file has " + std::to_string(cut) + " bytes, too few for a validity file";
    for (std::size_t i = 0; i < checkEnds.size(); ++i)
        if (cut < checkEnds[i]) return "check " + std::to_string(i + 1) + " runs past the end of the file";
    return {};
}

struct Companion {
    std::string name;
    Bytes bytes;
    std::function<std::string(std::size_t cut)> cutDefect;  // empty text: the cut loses nothing that is read
};

// Every cut and many random changes of a table and its index and validity files. A damaged table fails with an
// error naming it and its defect; a damaged companion leaves the table readable, with a warning naming that
// companion and its defect. Another exception, a crash or a sanitizer report fails too.
TEST(ParadoxDamagedHeader, TruncatedAndScrambledFilesGiveCleanResults) {
    PxTable spec = GoodTable();
    // One check ends on a picture, the last on a value: a read past the end of a cut file shows after either.
    spec.checks = {{2, true, EncodeNumber(1), EncodeNumber(2), EncodeNumber(1.5), "#.##"},
                   {1, false, {}, {}, EncodeAlpha("x", 20), ""}};
    spec.indexes = {{{2}, "", true, 0, false}, {{2, 3}, "Both", true, 0x01, false}};
    // A check record: 28 bytes of flags and presence words, then its values and picture.
    const std::vector<std::size_t> checkEnds = {0x35 + 28 + 3 * 8 + 5, 0x35 + 28 + 3 * 8 + 5 + 28 + 20};
    const std::vector<std::string> fieldNames = {"Id", "Name", "Amount"};
    const Bytes table = ParadoxTableHeader(spec);
    const auto headerCut = [](std::size_t headerSize) {
        return [headerSize](std::size_t cut) { return HeaderCutDefect(cut, headerSize); };
    };
    const std::vector<Companion> companions = {
        {"t.PX", ParadoxPrimaryIndexHeader(spec), headerCut(2048)},
        {"t.X02", ParadoxSecondaryIndexHeader(spec, spec.indexes[0]), headerCut(2048)},
        {"t.XG0", ParadoxSecondaryIndexHeader(spec, spec.indexes[1]), headerCut(2048)},
        {"t.VAL", ParadoxValidityFile(spec), [&](std::size_t cut) { return ValidityCutDefect(cut, checkEnds); }},
    };
    ScratchDirectory dir;
    const std::string tablePath = dir.Path() + "/t.DB";
    for (const Companion& companion : companions) dir.Write(companion.name, companion.bytes);
    dir.Write("t.Y02", ParadoxIndexTreeHeader(spec, spec.indexes[0]));
    dir.Write("t.YG0", ParadoxIndexTreeHeader(spec, spec.indexes[1]));

    const std::size_t structureEnd = kFirstNameOffset + 40;
    for (std::size_t cut = 0; cut <= structureEnd; ++cut) {
        SCOPED_TRACE("t.DB cut to " + std::to_string(cut));
        dir.Write("t.DB", Bytes(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(cut)));
        // Too short to be recognised at all, or a recognised header that ends early.
        const std::string defect = cut < engine::paradox::kFieldCountsEnd ? "not a Paradox or dBASE table"
                                                                          : HeaderCutDefect(cut, table.size());
        EXPECT_EQ(OpenOrFail(tablePath).error, "t.DB: " + defect);
    }
    dir.Write("t.DB", table);
    ASSERT_TRUE(paradoxtest::OpenTable(tablePath)->Warnings().empty());

    for (const Companion& companion : companions) {
        for (std::size_t cut = 0; cut <= std::min<std::size_t>(companion.bytes.size(), 0x1C0); ++cut) {
            SCOPED_TRACE(companion.name + " cut to " + std::to_string(cut));
            dir.Write(companion.name,
                      Bytes(companion.bytes.begin(), companion.bytes.begin() + static_cast<std::ptrdiff_t>(cut)));
            const OpenOutcome outcome = OpenOrFail(tablePath);
            ASSERT_EQ(outcome.error, "");
            EXPECT_EQ(FieldNames(*outcome.table), fieldNames);
            std::vector<std::string> expected;
            if (const std::string defect = companion.cutDefect(cut); !defect.empty())
                expected.push_back(companion.name + ": " + defect);
            EXPECT_EQ(WarningTexts(*outcome.table), expected);
            for (const auto& warning : outcome.table->Warnings())
                EXPECT_EQ(warning.kind, engine::Warning::Kind::Damaged) << warning;
        }
        dir.Write(companion.name, companion.bytes);
    }

    std::mt19937 random(20261212);
    for (int round = 0; round < 400; ++round) {
        const bool damagesTable = round % 5 == 0;
        const std::string name = damagesTable ? "t.DB" : companions[static_cast<std::size_t>(round % 5 - 1)].name;
        const Bytes& original = damagesTable ? table : companions[static_cast<std::size_t>(round % 5 - 1)].bytes;
        SCOPED_TRACE(name + " scrambled in round " + std::to_string(round));
        Bytes bytes = original;
        const std::size_t limit = std::min<std::size_t>(bytes.size(), structureEnd);
        for (int change = 0; change < 4; ++change) bytes[random() % limit] = static_cast<std::uint8_t>(random());
        dir.Write(name, bytes);
        const OpenOutcome outcome = OpenOrFail(tablePath);
        if (damagesTable) {
            EXPECT_TRUE(outcome.table || NamesFileAndDefect(outcome.error, name)) << outcome.error;
        } else {
            ASSERT_EQ(outcome.error, "");
            EXPECT_EQ(FieldNames(*outcome.table), fieldNames);
            for (const auto& warning : outcome.table->Warnings())
                EXPECT_TRUE(NamesFileAndDefect(warning.Text(), name)) << warning;
        }
        dir.Write(name, original);
    }
}

}  // namespace
