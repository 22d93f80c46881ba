// The tags of a FoxPro compound index, and the defects of damaged ones, read from fixtures in memory.

#include <gtest/gtest.h>

#include <random>

#include "cdx_fixture_writer.h"
#include "dbase_test_helpers.h"
#include "engine/byte_source.h"
#include "engine/dbase/cdx_index.h"

namespace {

using namespace engine::dbase;
using testsupport::BuildCdx;
using testsupport::CdxFile;
using testsupport::CdxLayout;
using testsupport::CdxTagLayout;

engine::Parsed<std::vector<CdxTag>> Parse(const std::vector<std::uint8_t>& bytes) {
    return ParseCdx(engine::MemorySource(bytes));
}

const std::vector<CdxTagLayout> kTags = {
    {"CITY", "city", "", false, false, true},
    {"CUSTNO", "custno", "", false, true, false},
    {"NAME", "UPPER(lname+fname)", "", true, false, false},
    {"NAMEACTIVE", "lname", ".NOT.DELETED()", true, false, true},
    {"NAMES", "  lname  ", "  active  ", false, false, false},
};

void ExpectTagsAsWritten(const std::vector<CdxTag>& tags) {
    ASSERT_EQ(tags.size(), kTags.size());
    for (std::size_t i = 0; i < tags.size(); ++i) {
        SCOPED_TRACE(kTags[i].name);
        EXPECT_EQ(tags[i].name, kTags[i].name);
        EXPECT_EQ(tags[i].unique, kTags[i].unique);
        EXPECT_EQ(tags[i].candidate, kTags[i].candidate);
        EXPECT_EQ(tags[i].descending, kTags[i].descending);
    }
    EXPECT_EQ(tags[2].keyExpression, "UPPER(lname+fname)");
    EXPECT_EQ(tags[3].forCondition, ".NOT.DELETED()");
    EXPECT_EQ(tags[4].keyExpression, "lname");  // blanks around either expression are not part of it
    EXPECT_EQ(tags[4].forCondition, "active");
    EXPECT_EQ(tags[0].forCondition, "");
}

TEST(CdxIndex, EveryTagOfAOneNodeDirectory) {
    const auto tags = Parse(BuildCdx({kTags}).bytes);
    ASSERT_TRUE(tags) << tags.defect().detail;
    ExpectTagsAsWritten(*tags);
}

// NAMEACTIVE and NAMES share their first four letters with NAME, so their leaf entries store only the rest.
TEST(CdxIndex, EveryTagOfADirectorySpreadOverLinkedLeaves) {
    for (std::size_t perLeaf : {1, 2, 3}) {
        SCOPED_TRACE(perLeaf);
        const auto tags = Parse(BuildCdx({kTags, perLeaf}).bytes);
        ASSERT_TRUE(tags) << tags.defect().detail;
        ExpectTagsAsWritten(*tags);
    }
}

TEST(CdxIndex, EmptyDirectoryHasNoTags) {
    const auto tags = Parse(BuildCdx({}).bytes);
    ASSERT_TRUE(tags) << tags.defect().detail;
    EXPECT_TRUE(tags->empty());
}

TEST(CdxIndex, ForClauseIsReadOnlyWhenTheOptionsSayThereIsOne) {
    CdxFile file = BuildCdx({{{"ACTIVE", "lname", "active"}}});
    file.bytes[file.tagHeaders[0] + 14] &= static_cast<std::uint8_t>(~0x08);
    const auto tags = Parse(file.bytes);
    ASSERT_TRUE(tags) << tags.defect().detail;
    EXPECT_EQ(tags->at(0).forCondition, "");
}

void PutU32(std::vector<std::uint8_t>& bytes, std::size_t at, std::uint32_t value) {
    for (int i = 0; i < 4; ++i) bytes[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(value >> (8 * i));
}

struct DamageCase {
    const char* label;
    std::size_t namesPerLeaf;
    void (*damage)(CdxFile&);
    const char* defect;
};

const DamageCase kDamages[] = {
    {"Empty", 0, [](CdxFile& f) { f.bytes.clear(); }, "0 bytes long, shorter than its 1024-byte header"},
    {"HeaderCut", 0, [](CdxFile& f) { f.bytes.resize(1000); }, "shorter than its 1024-byte header"},
    {"NotCompound", 0, [](CdxFile& f) { f.bytes[14] = 0x20; }, "index options 0x20 do not mark a compound index"},
    {"NoNameLength", 0, [](CdxFile& f) { f.bytes[12] = 0; }, "tag names of 0 bytes"},
    {"RootBeyondEnd", 0, [](CdxFile& f) { PutU32(f.bytes, 0, 0x100000); }, "offset 1048576 lies beyond the end"},
    {"UnknownAttributes", 0, [](CdxFile& f) { f.bytes[f.directoryRoot] = 0x13; }, "node attributes 19 are not known"},
    {"TooManyLeafEntries", 0, [](CdxFile& f) { f.bytes[f.directoryRoot + 2] = 200; },
     "200 leaf entries of 4 bytes do not fit"},
    {"NoEntryBytes", 0, [](CdxFile& f) { f.bytes[f.directoryRoot + 23] = 0; }, "leaf entries of 0 bytes"},
    {"EntryFieldsTooWide", 0, [](CdxFile& f) { f.bytes[f.directoryRoot + 20] = 40; }, "fields of 40, 4 and 4 bits"},
    {"FirstKeySharesBytes", 0, [](CdxFile& f) { f.bytes[f.directoryRoot + 24 + 3] = 0x03; },
     "leaf key 1: 3 bytes shared"},
    {"TooManyInteriorKeys", 2, [](CdxFile& f) { f.bytes[f.directoryRoot + 2] = 40; },
     "40 keys of 10 bytes do not fit in an interior node"},
    {"InteriorWithoutKeys", 2, [](CdxFile& f) { f.bytes[f.directoryRoot + 2] = 0; }, "holds no keys"},
    {"TagHeaderOnFileHeader", 0,
     [](CdxFile& f) {
         f.bytes[f.directoryRoot + 24] = 0;
         f.bytes[f.directoryRoot + 25] = 0;
         f.bytes[f.directoryRoot + 26] = 0;
     },
     "tag CITY: its header points to the file header"},
    {"TagHeaderBeyondEnd", 0, [](CdxFile& f) { f.bytes[f.directoryRoot + 26] = 0xF0; },
     "tag CITY: its header at offset"},
    {"EmptyKeyExpression", 0, [](CdxFile& f) { f.bytes[f.tagHeaders[1] + 512] = 0; },
     "tag CUSTNO: its key expression is empty"},
    {"LeafLoopsToItself", 0,
     [](CdxFile& f) {
         PutU32(f.bytes, f.directoryRoot + testsupport::kCdxRightSibling, static_cast<std::uint32_t>(f.directoryRoot));
     },
     "leaves loop back to offset 1024"},
    {"LastLeafLoopsToTheFirst", 2,
     [](CdxFile& f) {
         PutU32(f.bytes, f.directoryLeaves.back() + testsupport::kCdxRightSibling,
                static_cast<std::uint32_t>(f.directoryLeaves.front()));
     },
     "leaves loop back to offset 1024"},
    {"InteriorPointsToItself", 2,
     [](CdxFile& f) {
         const std::size_t child = f.directoryRoot + testsupport::kCdxFirstInteriorChild;
         const auto root = static_cast<std::uint32_t>(f.directoryRoot);
         for (int i = 0; i < 4; ++i)
             f.bytes[child + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(root >> (8 * (3 - i)));
     },
     "more than 16 levels deep"},
    {"LeafSiblingIsInterior", 2,
     [](CdxFile& f) {
         PutU32(f.bytes, f.directoryLeaves.front() + testsupport::kCdxRightSibling,
                static_cast<std::uint32_t>(f.directoryRoot));
     },
     "follows a leaf but is not one"},
};

class CdxDamageTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(CdxDamageTest, NamesTheDefect) {
    const DamageCase& c = GetParam();
    CdxFile file = BuildCdx({kTags, c.namesPerLeaf});
    c.damage(file);
    const auto tags = Parse(file.bytes);
    ASSERT_FALSE(tags);
    EXPECT_NE(tags.defect().detail.find(c.defect), std::string::npos) << tags.defect().detail;
}

INSTANTIATE_TEST_SUITE_P(Defects, CdxDamageTest, ::testing::ValuesIn(kDamages), dbasetest::CaseLabel<DamageCase>);

// Every tag header must be there whole; the tags' own trees, which are not read, may be cut away.
TEST(CdxIndex, CutCopiesFailUntilTheLastTagHeaderIsWhole) {
    const CdxFile file = BuildCdx({kTags, 2});
    const std::size_t needed = file.tagHeaders.back() + 1024;
    for (std::size_t cut = 0; cut <= file.bytes.size(); cut += 64) {
        SCOPED_TRACE(cut);
        const auto tags = Parse({file.bytes.begin(), file.bytes.begin() + static_cast<std::ptrdiff_t>(cut)});
        EXPECT_EQ(static_cast<bool>(tags), cut >= needed) << tags.defect().detail;
        if (!tags) {
            EXPECT_FALSE(tags.defect().detail.empty());
        }
    }
}

// Bytes changed at random in the directory and tag headers: a clean result or a named defect, never a crash.
TEST(CdxIndex, ScrambledCopiesGiveTagsOrANamedDefect) {
    const CdxFile file = BuildCdx({kTags, 2});
    std::mt19937 random(20261213);
    std::uniform_int_distribution<std::size_t> place(0, file.tagHeaders.back() + 1023);
    std::uniform_int_distribution<int> value(0, 255);
    int failed = 0;
    for (int round = 0; round < 2000; ++round) {
        auto bytes = file.bytes;
        for (int change = 0; change < 4; ++change) bytes[place(random)] = static_cast<std::uint8_t>(value(random));
        const auto tags = Parse(bytes);
        if (tags) {
            EXPECT_LE(tags->size(), 4096u);
        } else {
            EXPECT_FALSE(tags.defect().detail.empty());
            ++failed;
        }
    }
    EXPECT_GT(failed, 0);
}

}  // namespace
