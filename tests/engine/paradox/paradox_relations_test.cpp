// Referential-integrity rules, dependents and table lookups of .VAL files: the corpus's joins/ folder, fixture
// tables written beside each other, and damaged integrity blocks.

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/byte_source.h"
#include "engine/paradox/integrity_block.h"
#include "paradox_test_helpers.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using namespace testsupport;
using engine::Dependent;
using engine::Lookup;
using engine::Reference;
using engine::TableRelations;
using paradoxtest::OpenTable;

const fs::path kJoins = fs::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/joins";

std::vector<std::string> WarningTexts(const engine::Table& table) {
    std::vector<std::string> texts;
    for (const auto& warning : table.Warnings()) texts.push_back(warning.Text());
    return texts;
}

PxCheck LookupCheck(std::uint8_t fieldIndex, const std::string& table, std::uint8_t flags) {
    PxCheck check;
    check.fieldIndex = fieldIndex;
    check.lookupTable = table;
    check.lookupFlags = flags;
    return check;
}

PxCheck RequiredCheck(std::uint8_t fieldIndex) {
    PxCheck check;
    check.fieldIndex = fieldIndex;
    check.required = true;
    return check;
}

struct CorpusCase {
    std::string table;
    TableRelations relations;
};

TEST(ParadoxRelations, TheJoinsFolderGivesEveryRuleDependentAndLookupWithoutWarnings) {
    if (!fs::exists(kJoins)) GTEST_SKIP() << "no corpus at " << kJoins;
    const std::vector<CorpusCase> cases = {
        {"C.DB", {{{"Reference A", {"A"}, "A.db", {"A"}, true}, {"Reference B", {"B"}, "B.db", {"B"}, true}}, {}, {}}},
        {"A.db", {{}, {{"Reference A", "C.DB", {"A"}}}, {}}},
        {"fk1.db", {{{"reference", {"FK"}, "primary.db", {"ID"}, true}}, {}, {}}},
        {"fk2.db", {{{"reference", {"FK"}, "primary.db", {"ID"}, false}}, {}, {}}},
        {"fk3.db", {{{"reference", {"FK2"}, "primary.db", {"ID"}, false}}, {}, {}}},
        {"fk4.db", {{{"reference", {"FK1", "FK"}, "two.db", {"ID1", "ID2"}, true}}, {}, {}}},
        {"two.db", {{}, {{"reference", "fk4.db", {"FK1", "FK"}}}, {}}},
        {"primary.db",
         {{},
          {{"fk_multiple_primary", "multiple.db", {"FK"}},
           {"reference", "fk2.db", {"FK"}},
           {"reference", "fk3.db", {"FK2"}},
           {"reference", "fk1.db", {"FK"}},
           {"fk2", "multiple.db", {"FK2"}}},
          {}}},
        {"multiple.db",
         {{{"fk2", {"FK2"}, "primary.db", {"ID"}, true}, {"fk_multiple_primary", {"FK"}, "primary.db", {"ID"}, true}},
          {{"to_multiple", "to_multiple.db", {"FK"}}},
          {}}},
        {"to_multiple.db", {{{"to_multiple", {"FK"}, "multiple.db", {"ID"}, true}}, {}, {}}},
        {"origin.db", {{}, {}, {{"FK", "destination.db", {"ID"}, false, true}}}},
        {"joinb.db", {{}, {}, {{"Id", "joina.db", {"ID"}, false, true}}}},
        {"case.db", {}},
    };
    for (const CorpusCase& c : cases) {
        SCOPED_TRACE(c.table);
        const auto table = OpenTable((kJoins / c.table).string());
        EXPECT_EQ(table->Description().relations, c.relations);
        EXPECT_EQ(WarningTexts(*table), std::vector<std::string>{});
    }
}

// A parent with two key fields and a child bound to it by one rule, both sides recorded.
struct Family {
    PxTable parent;
    PxTable child;
};

Family ParentAndChild() {
    Family family;
    family.parent.fields = {{"Region", 0x01, 4}, {"Number", 0x04, 4}, {"Name", 0x01, 20}};
    family.parent.keyFields = 2;
    family.parent.dependents = {{"belongs", "child.DB", {3, 2}}};
    family.child.fields = {{"Id", 0x04, 4}, {"Number", 0x04, 4}, {"Region", 0x01, 4}};
    family.child.keyFields = 1;
    family.child.references = {{"belongs", "parent.DB", false, {3, 2}, {1, 2}}};
    return family;
}

TEST(ParadoxRelations, AChildAndItsParentNameEachOthersFields) {
    ScratchDirectory dir;
    const Family family = ParentAndChild();
    WriteParadoxTable(dir, "parent", family.parent);
    const auto child = OpenTable(WriteParadoxTable(dir, "child", family.child));

    EXPECT_EQ(child->Description().relations.references,
              (std::vector<Reference>{{"belongs", {"Region", "Number"}, "parent.DB", {"Region", "Number"}, false}}));
    EXPECT_EQ(WarningTexts(*child), std::vector<std::string>{});
    const auto parent = OpenTable(dir.File("parent.DB"));
    EXPECT_EQ(parent->Description().relations.dependents,
              (std::vector<Dependent>{{"belongs", "child.DB", {"Region", "Number"}}}));
    EXPECT_EQ(WarningTexts(*parent), std::vector<std::string>{});
}

TEST(ParadoxRelations, AProtectedParentNamesItsFieldsWithoutItsPassword) {
    ScratchDirectory dir;
    Family family = ParentAndChild();
    family.parent.password = "secret";
    WriteParadoxTable(dir, "parent", family.parent);
    const auto child = OpenTable(WriteParadoxTable(dir, "child", family.child));

    EXPECT_EQ(child->Description().relations.references,
              (std::vector<Reference>{{"belongs", {"Region", "Number"}, "parent.DB", {"Region", "Number"}, false}}));
    EXPECT_EQ(WarningTexts(*child), std::vector<std::string>{});
}

struct BrokenTieCase {
    std::string label;
    void (*change)(Family&, ScratchDirectory&);
    std::string table;  // the one described
    TableRelations relations;
    std::string warning;
};

TEST(ParadoxRelations, ATableOrFieldThatIsNotThereIsAWarning) {
    const std::vector<BrokenTieCase> cases = {
        {"parent missing",
         [](Family&, ScratchDirectory&) {},
         "child",
         {{{"belongs", {"Region", "Number"}, "parent.DB", {}, false}}, {}, {}},
         "child.VAL: referential integrity rule \"belongs\" names table parent.DB, which cannot be read: it is not "
         "in the folder"},
        {"child field beyond the table",
         [](Family& f, ScratchDirectory& dir) {
             f.child.references[0].fields = {3, 9};
             WriteParadoxTable(dir, "parent", f.parent);
         },
         "child",
         {},
         "child.VAL: referential integrity rule \"belongs\" names field 9, but the table has 3; it is left out"},
        {"parent field beyond the parent",
         [](Family& f, ScratchDirectory& dir) {
             f.child.references[0].parentFields = {1, 4};
             WriteParadoxTable(dir, "parent", f.parent);
         },
         "child",
         {},
         "child.VAL: referential integrity rule \"belongs\" names field 4, but parent.DB has 3; it is left out"},
        {"parent is an index",
         [](Family& f, ScratchDirectory& dir) {
             f.child.references[0].parentTable = "parent.PX";
             WriteParadoxTable(dir, "parent", f.parent);
         },
         "child",
         {{{"belongs", {"Region", "Number"}, "parent.PX", {}, false}}, {}, {}},
         "child.VAL: referential integrity rule \"belongs\" names table parent.PX, which cannot be read: it is not a "
         "Paradox table"},
        {"child missing",
         [](Family& f, ScratchDirectory& dir) { WriteParadoxTable(dir, "parent", f.parent); },
         "parent",
         {{}, {{"belongs", "child.DB", {}}}, {}},
         "parent.VAL: dependent rule \"belongs\" names table child.DB, which cannot be read: it is not in the folder"},
        {"lookup table missing",
         [](Family& f, ScratchDirectory&) {
             f.child.references.clear();
             f.child.checks = {LookupCheck(1, "numbers.db", 0)};
         },
         "child",
         {{}, {}, {{"Number", "numbers.db", {}}}},
         "child.VAL: the table lookup of field Number names table numbers.db, which cannot be read: it is not in the "
         "folder"},
    };
    for (const BrokenTieCase& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchDirectory dir;
        Family family = ParentAndChild();
        c.change(family, dir);
        if (c.table == "child") WriteParadoxTable(dir, "child", family.child);
        const auto table = OpenTable(dir.File(c.table + ".DB"));
        ASSERT_TRUE(table);
        EXPECT_EQ(table->Description().relations, c.relations);
        EXPECT_EQ(WarningTexts(*table), std::vector<std::string>{c.warning});
    }
}

TEST(ParadoxRelations, ALookupFillsFromTheFirstFieldAndWithAllCorrespondingFieldsFromTheSameNames) {
    ScratchDirectory dir;
    PxTable codes;
    codes.fields = {{"Code", 0x01, 4}, {"Label", 0x01, 20}, {"Extra", 0x04, 4}};
    WriteParadoxTable(dir, "codes", codes);
    PxTable orders;
    orders.fields = {{"Id", 0x04, 4}, {"Kind", 0x01, 4}, {"LABEL", 0x01, 20}};
    orders.checks = {LookupCheck(1, "CODES.DB", 0x01), LookupCheck(2, "codes.db", 0x02)};
    const auto table = OpenTable(WriteParadoxTable(dir, "orders", orders));

    EXPECT_EQ(table->Description().relations.lookups,
              (std::vector<Lookup>{{"Kind", "codes.DB", {"Code", "Label"}, true, false},
                                   {"LABEL", "codes.DB", {"Code"}, false, true}}));
    EXPECT_EQ(WarningTexts(*table), std::vector<std::string>{});
}

// The bytes of a child's .VAL and the offset of its integrity block.
std::pair<std::vector<std::uint8_t>, std::size_t> ChildValidityFile() {
    const auto bytes = ParadoxValidityFile(ParentAndChild().child);
    const std::size_t block = bytes[0x0D] | bytes[0x0E] << 8;
    return {bytes, block};
}

engine::Parsed<engine::paradox::IntegrityBlock> ReadBlock(const std::vector<std::uint8_t>& bytes) {
    return engine::paradox::ReadIntegrityBlock(engine::MemorySource(bytes));
}

TEST(ParadoxIntegrityBlock, AFileCutWithinTheBlockIsTruncated) {
    const auto [bytes, block] = ChildValidityFile();
    const std::size_t rulesEnd = block + 2 + 0x1E0;
    for (std::size_t cut = block; cut <= rulesEnd + 1; ++cut) {
        SCOPED_TRACE(cut);
        const auto parsed = ReadBlock({bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(cut)});
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.defect().kind, engine::ReadError::Kind::Truncated);
        const std::string expected =
            cut < block + 2
                ? "the referential integrity block at " + std::to_string(block) + " lies past the end of the file"
            : cut < rulesEnd ? "the referential integrity block declares 1 rules, but the file ends within rule 1"
                             : "the file ends after the referential integrity rules";
        EXPECT_EQ(parsed.defect().detail, expected);
    }
}

TEST(ParadoxIntegrityBlock, ValuesThatCannotBeRightAreMalformed) {
    struct Case {
        std::size_t offset;  // within the rule
        std::uint32_t value;
        std::string detail;
    };
    const std::vector<Case> cases = {
        {0x19A, 2, "referential integrity rule 1 has update rule 2, neither 1 (cascade) nor 0 (prohibit)"},
        {0x19E, 0, "referential integrity rule 1 binds 0 fields, not 1 to 16"},
        {0x19E, 17, "referential integrity rule 1 binds 17 fields, not 1 to 16"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.detail);
        auto [bytes, block] = ChildValidityFile();
        const std::size_t at = block + 2 + c.offset;
        for (std::size_t i = 0; i < (c.offset == 0x19A ? 4u : 2u); ++i)
            bytes[at + i] = static_cast<std::uint8_t>(c.value >> (8 * i));
        const auto parsed = ReadBlock(bytes);
        ASSERT_FALSE(parsed);
        EXPECT_EQ(parsed.defect(), engine::ReadError::Malformed(c.detail));
    }
}

TEST(ParadoxIntegrityBlock, ADamagedBlockLeavesTheChecksOfItsFile) {
    ScratchDirectory dir;
    Family family = ParentAndChild();
    family.child.checks = {RequiredCheck(0)};
    family.child.references[0].storedUpdateRule = 7;
    const auto table = OpenTable(WriteParadoxTable(dir, "child", family.child));

    EXPECT_EQ(table->Description().validityChecks.size(), 1u);
    EXPECT_EQ(table->Description().relations, TableRelations{});
    EXPECT_EQ(WarningTexts(*table), std::vector<std::string>{"child.VAL: referential integrity rule 1 has update rule "
                                                             "7, neither 1 (cascade) nor 0 (prohibit)"});
}

TEST(ParadoxIntegrityBlock, FilesBeforeVersion9HaveNoBlockWhateverTheirPointerWordsHold) {
    PxTable old;
    old.versionId = 4;
    old.fields = {{"Id", 0x04, 4}};
    old.checks = {RequiredCheck(0)};
    auto bytes = ParadoxValidityFile(old);
    bytes[0x0D] = 0x35;  // pointer residue of the writing program
    const auto parsed = ReadBlock(bytes);
    ASSERT_TRUE(parsed);
    EXPECT_TRUE(parsed->rules.empty());
    EXPECT_TRUE(parsed->dependents.empty());
}

}  // namespace
