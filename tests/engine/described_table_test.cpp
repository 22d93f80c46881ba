// The typed description of a table that every output renders: built from fixture tables of both formats,
// and the rules that pair fields with their descriptors and validity checks.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cdx_fixture_writer.h"
#include "dbase_fixture_writer.h"
#include "engine/described_table.h"
#include "engine/errors.h"
#include "engine/field_type_names.h"
#include "engine/session.h"
#include "paradox_writer.h"
#include "scratch_directory.h"
#include "value_areas.h"

namespace {

using engine::CalendarDate;
using engine::CheckValue;
using engine::FieldType;
using valuetest::Area;

engine::DescribedTable DescribeFile(const std::string& path) {
    engine::Session session;
    return engine::Describe(*engine::Table::Open(path, session));
}

TEST(DescribedTable, ParadoxTableFromItsFiles) {
    using namespace testsupport;
    PxTable t;
    t.sortOrderName = "ANSII850";
    t.codePage = 1252;
    t.recordCount = 7;
    t.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}, {"Born", 0x02, 4}, {"Fee", 0x05, 8}, {"Notes", 0x0C, 40}};
    t.keyFields = 1;
    t.checks = {
        {1, true, {}, {}, EncodeAlpha("Andr\xE9", 20), ""},
        {2, false, EncodeLong(693596), EncodeLong(3'652'059), {}, ""},
        {3, false, EncodeNumber(-2.25), {}, {}, ""},
    };
    t.indexes = {{{2, 3}, "ByNameBorn", true, 0x01, false}};
    ScratchDirectory dir;
    const engine::DescribedTable table = DescribeFile(WriteParadoxTable(dir, "PEOPLE", t));

    EXPECT_EQ(table.facts.type, "PARADOX");
    ASSERT_TRUE(table.facts.languageDriver);
    EXPECT_EQ(table.facts.languageDriver->name, "ANSII850");
    EXPECT_EQ(table.facts.languageDriver->codePage, 1252);
    EXPECT_EQ(table.facts.recordCount, 7u);
    EXPECT_EQ(table.facts.blockSizeKB, 2);
    EXPECT_EQ(table.facts.primaryKeySize, 4);
    EXPECT_EQ(table.facts.passwordCount, 0);
    EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();

    ASSERT_EQ(table.fields.size(), 5u);
    const engine::DescribedField& id = table.fields[0];
    EXPECT_EQ(id.number, 1);
    EXPECT_EQ(id.typeName, "Auto-Inc");
    EXPECT_EQ(id.descriptor.subType, engine::kSubAutoInc);
    EXPECT_TRUE(id.indexed);
    EXPECT_EQ(id.defaultValue, CheckValue{});
    const engine::DescribedField& name = table.fields[1];
    EXPECT_EQ(name.typeName, "String");
    EXPECT_EQ(name.size, 20);
    EXPECT_TRUE(name.required);
    EXPECT_FALSE(name.indexed);
    EXPECT_EQ(name.defaultValue, CheckValue{std::string("Andr\xC3\xA9")});
    EXPECT_EQ(table.fields[2].minimum, (CheckValue{CalendarDate{1900, 1, 1}}));
    EXPECT_EQ(table.fields[2].maximum, (CheckValue{CalendarDate{9999, 12, 31}}));
    EXPECT_EQ(table.fields[3].typeName, "Money");
    EXPECT_EQ(table.fields[3].minimum, CheckValue{-2.25});
    EXPECT_EQ(table.fields[4].typeName, "Memo");
    EXPECT_EQ(table.fields[4].size, 30);

    ASSERT_EQ(table.indexes.size(), 2u);
    const engine::DescribedIndex& primary = table.indexes[0];
    EXPECT_EQ(primary.fields, std::vector<std::string>{"Id"});
    EXPECT_TRUE(primary.primary);
    EXPECT_FALSE(primary.caseInsensitive);
    const engine::DescribedIndex& secondary = table.indexes[1];
    EXPECT_EQ(secondary.name, "ByNameBorn");
    EXPECT_EQ(secondary.fields, (std::vector<std::string>{"Name", "Born"}));
    EXPECT_EQ(secondary.JoinedFields(), "Name;Born");
    EXPECT_FALSE(secondary.primary);
    EXPECT_TRUE(secondary.caseInsensitive);
    EXPECT_TRUE(secondary.maintained);
}

TEST(DescribedTable, DbaseTableFromItsFiles) {
    using namespace testsupport;
    DbfLayout layout;
    layout.version = 0x04;
    layout.level7DriverName = "DBWINUS0";
    layout.recordCount = 3;
    layout.productionIndex = true;
    layout.fields = {{"NAME", 'C', 10}, {"QTY", 'I', 4}, {"PRICE", 'N', 8, 2}, {"SINCE", 'D', 8}, {"ACTIVE", 'L', 1}};
    const auto text = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
    layout.properties = {{0, 1, 1, {}},
                         {0, 2, 2, {0x7F, 0xFF, 0xFF, 0xF6}},  // -10
                         {0, 4, 4, text("19000301")},
                         {0, 5, 4, text("T")}};
    ScratchDirectory dir;
    const std::string path = dir.Write("STOCK.DBF", BuildDbf(layout));
    dir.Write("STOCK.MDX", BuildMdx({{"QTY", "QTY", "", true, false},
                                     {"NAMEUP", "UPPER(NAME)", "", false, true},
                                     {"LIVE", "NAME", ".NOT. DELETED()", false, false}}));
    const engine::DescribedTable table = DescribeFile(path);

    EXPECT_EQ(table.facts.type, "DBASE");
    ASSERT_TRUE(table.facts.languageDriver);
    EXPECT_EQ(table.facts.languageDriver->name, "DBWINUS0");
    EXPECT_EQ(table.facts.recordCount, 3u);
    EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();

    ASSERT_EQ(table.fields.size(), 5u);
    EXPECT_TRUE(table.fields[0].required);
    EXPECT_TRUE(table.fields[0].indexed);  // the LIVE tag is keyed on NAME alone
    EXPECT_EQ(table.fields[1].typeName, "Integer");
    EXPECT_EQ(table.fields[1].minimum, CheckValue{std::int64_t{-10}});
    EXPECT_TRUE(table.fields[1].indexed);
    EXPECT_EQ(table.fields[2].typeName, "Float");
    EXPECT_FALSE(table.fields[2].indexed);
    EXPECT_EQ(table.fields[3].defaultValue, (CheckValue{CalendarDate{1900, 3, 1}}));
    EXPECT_EQ(table.fields[4].defaultValue, CheckValue{true});

    ASSERT_EQ(table.indexes.size(), 3u);
    EXPECT_EQ(table.indexes[0].fields, std::vector<std::string>{"QTY"});
    EXPECT_TRUE(table.indexes[0].unique);
    EXPECT_FALSE(table.indexes[0].primary);
    EXPECT_TRUE(table.indexes[1].fields.empty());
    EXPECT_EQ(table.indexes[1].expression, "UPPER(NAME)");
    EXPECT_TRUE(table.indexes[1].descending);
    EXPECT_EQ(table.indexes[2].filter, ".NOT. DELETED()");
}

// The hidden _NullFlags column is left out; every other field keeps its own flags.
TEST(DescribedTable, VisualFoxProTableFromItsFiles) {
    using namespace testsupport;
    DbfLayout layout;
    layout.version = 0x31;
    layout.languageDriverId = 0x03;
    layout.productionIndex = true;
    layout.databaseContainer = "..\\shop.dbc";
    layout.fields = {{"ID", 'I', 4, 0, 0x0C, 42, 2},
                     {"NAME", 'C', 20, 0, 0x02},
                     {"CODE", 'C', 8, 0, 0x04},
                     {"_NullFlags", '0', 1, 0, 0x05}};
    ScratchDirectory dir;
    const std::string path = dir.Write("ITEMS.DBF", BuildDbf(layout));
    dir.Write(
        "items.cdx",
        BuildCdx({{{"ID", "id", "", false, true, false}, {"NAME", "upper(name)", "", false, false, true}}}).bytes);
    const engine::DescribedTable table = DescribeFile(path);

    EXPECT_EQ(table.facts.type, "FOXPRO");
    EXPECT_EQ(table.facts.databaseContainer, "..\\shop.dbc");
    ASSERT_EQ(table.warnings.size(), 1u);
    EXPECT_EQ(table.warnings[0].Text(), "ITEMS.DBF: the database container it belongs to, shop.dbc, is missing");

    ASSERT_EQ(table.fields.size(), 3u);
    const engine::FieldFlags& id = table.fields[0].flags;
    EXPECT_TRUE(id.autoIncrement);
    EXPECT_EQ(id.nextValue, 42u);
    EXPECT_EQ(id.step, 2);
    EXPECT_FALSE(id.nullable);
    EXPECT_TRUE(table.fields[0].indexed);
    EXPECT_TRUE(table.fields[1].flags.nullable);
    EXPECT_FALSE(table.fields[1].flags.binary);
    EXPECT_FALSE(table.fields[1].indexed);
    EXPECT_TRUE(table.fields[2].flags.binary);
    EXPECT_FALSE(table.fields[2].flags.autoIncrement);

    ASSERT_EQ(table.indexes.size(), 2u);
    EXPECT_EQ(table.indexes[0].fields, std::vector<std::string>{"ID"});
    EXPECT_TRUE(table.indexes[0].unique);
    EXPECT_EQ(table.indexes[1].expression, "upper(name)");
    EXPECT_TRUE(table.indexes[1].descending);
}

engine::FieldDescriptor Descriptor(std::uint16_t number, std::uint16_t engineType, std::uint16_t subType = 0) {
    engine::FieldDescriptor descriptor;
    descriptor.fieldNumber = number;
    descriptor.engineType = engineType;
    descriptor.subType = subType;
    descriptor.length = 4;
    return descriptor;
}

// A table of Integer-like fields numbered 1, 2, ... with the given checks.
engine::TableDescription TableWith(std::vector<engine::FieldDescriptor> descriptors,
                                   std::vector<engine::ValidityCheck> checks) {
    engine::TableDescription description;
    description.properties.tableType = "PARADOX";
    for (const auto& descriptor : descriptors)
        description.fieldNames.push_back("F" + std::to_string(descriptor.fieldNumber));
    description.keyFields.assign(descriptors.size(), false);
    description.descriptors = std::move(descriptors);
    description.properties.validityCheckCount = static_cast<std::int16_t>(checks.size());
    description.validityChecks = std::move(checks);
    return description;
}

engine::ValidityCheck Check(std::uint16_t fieldNumber) {
    engine::ValidityCheck check;
    check.fieldNumber = fieldNumber;
    return check;
}

TEST(DescribedTable, OfSeveralChecksOnAFieldTheLastCarryingAValueWins) {
    engine::ValidityCheck first = Check(1);
    first.hasMinimum = first.hasDefault = true;
    first.minimum = Area<std::int32_t>(1);
    first.defaultValue = Area<std::int32_t>(7);
    engine::ValidityCheck second = Check(1);
    second.required = true;
    second.hasMinimum = true;
    second.minimum = Area<std::int32_t>(2);
    second.defaultValue = Area<std::int32_t>(99);  // present, but not flagged
    engine::ValidityCheck third = Check(1);        // carries nothing, takes nothing away
    const engine::Table source("T.DB", TableWith({Descriptor(1, engine::kFldInt32), Descriptor(2, engine::kFldInt32)},
                                                 {first, second, third}));
    const engine::DescribedTable table = engine::Describe(source);

    const engine::DescribedField& a = table.fields[0];
    EXPECT_EQ(a.minimum, CheckValue{std::int64_t{2}});
    EXPECT_EQ(a.defaultValue, CheckValue{std::int64_t{7}});
    EXPECT_EQ(a.maximum, CheckValue{});
    EXPECT_TRUE(a.required);
    const engine::DescribedField& b = table.fields[1];
    EXPECT_EQ(b.minimum, CheckValue{});
    EXPECT_FALSE(b.required);
}

TEST(DescribedTable, FieldsKeepTheirOwnDescriptorAndChecksWhenAnEarlierFieldIsLeftOut) {
    engine::ValidityCheck check = Check(2);
    check.hasMaximum = true;
    check.maximum = Area<std::int32_t>(5);
    const engine::Table source(
        "T.DB",
        TableWith({Descriptor(1, engine::kFldUInt32), Descriptor(2, engine::kFldInt32, engine::kSubAutoInc)}, {check}));
    const engine::DescribedTable table = engine::Describe(source);
    ASSERT_EQ(table.fields.size(), 1u);
    EXPECT_EQ(table.fields[0].number, 2);
    EXPECT_EQ(table.fields[0].typeName, "Auto-Inc");
    EXPECT_EQ(table.fields[0].maximum, CheckValue{std::int64_t{5}});
}

TEST(DescribedTable, ACheckTheEngineCannotGiveNamesTheTableAndTheCheck) {
    engine::TableDescription description = TableWith({Descriptor(1, engine::kFldInt32)}, {Check(1)});
    description.properties.validityCheckCount = 2;  // the engine holds only one
    const engine::Table source("/data/T.DB", description);
    try {
        engine::Describe(source);
        FAIL() << "no error";
    } catch (const engine::EDatabaseError& error) {
        EXPECT_STREQ(error.what(), "T.DB: validity check 2 of 2 cannot be read (engine result 0x2202)");
    }
}

struct TypeNameCase {
    FieldType type;
    std::uint16_t subType;
    const char* name;
};

TEST(FieldTypeNames, OneNamePerTypeAndAutoIncFromItsSubtype) {
    const std::vector<TypeNameCase> cases = {
        {FieldType::String, 0, "String"},
        {FieldType::SmallInt, 0, "Small Integer"},
        {FieldType::Integer, 0, "Integer"},
        {FieldType::Integer, engine::kSubAutoInc, "Auto-Inc"},
        {FieldType::Integer, engine::kSubMoney, "Integer"},
        {FieldType::Word, 0, "Word"},
        {FieldType::Boolean, 0, "Boolean"},
        {FieldType::Float, 0, "Float"},
        {FieldType::Money, engine::kSubMoney, "Money"},
        {FieldType::Bcd, 0, "BCD"},
        {FieldType::Date, 0, "Date"},
        {FieldType::Time, 0, "Time"},
        {FieldType::DateTime, 0, "Date/Time"},
        {FieldType::Bytes, 0, "Bytes"},
        {FieldType::VarBytes, 0, "VarBytes"},
        {FieldType::Blob, 0, "Blob"},
        {FieldType::Memo, engine::kSubMemo, "Memo"},
        {FieldType::Graphic, engine::kSubGraphic, "Graphic"},
        {FieldType::Unknown, 0, "Unknown"},
        {static_cast<FieldType>(200), 0, "Unknown"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(engine::FieldTypeName(c.type, c.subType), c.name);
    }
}

}  // namespace
