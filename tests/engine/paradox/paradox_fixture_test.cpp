// Paradox tables written by the fixture writer: field types, validity-check values, indexes, versions.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "engine/errors.h"
#include "engine/paradox/password_checksum.h"
#include "paradox_test_helpers.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using namespace testsupport;
using paradoxtest::AnyWarningContains;
using paradoxtest::OpenTable;

template <class T>
T Native(const engine::ValueArea& area) {
    T value;
    std::memcpy(&value, area.data(), sizeof value);  // value areas are little-endian, as is the test host
    return value;
}

std::string Text(const engine::ValueArea& area) {
    return std::string(reinterpret_cast<const char*>(area.data()));
}

std::vector<engine::ValidityCheck> Checks(const engine::Table& table) {
    engine::TableProperties properties;
    engine::GetTableProperties(table, properties);
    std::vector<engine::ValidityCheck> checks(static_cast<std::size_t>(properties.validityCheckCount));
    for (int k = 1; k <= properties.validityCheckCount; ++k)
        EXPECT_EQ(engine::GetValidityCheck(table, k, checks[static_cast<std::size_t>(k - 1)]), engine::kEngineOk);
    return checks;
}

struct FieldTypeCase {
    PxField field;
    std::uint16_t engineType, subType, units1, units2;
    engine::FieldType fieldType;
    std::uint16_t size;
};

TEST(ParadoxFields, EveryTypeGetsTheEnginesTypeAndTheReportsSize) {
    using engine::FieldType;
    const std::vector<FieldTypeCase> cases = {
        {{"Alpha", 0x01, 20}, engine::kFldZString, 0, 20, 0, FieldType::String, 20},
        {{"Date", 0x02, 4}, engine::kFldDate, 0, 0, 0, FieldType::Date, 0},
        {{"Short", 0x03, 2}, engine::kFldInt16, 0, 0, 0, FieldType::SmallInt, 0},
        {{"Long", 0x04, 4}, engine::kFldInt32, 0, 0, 0, FieldType::Integer, 0},
        {{"Money", 0x05, 8}, engine::kFldFloat, engine::kSubMoney, 0, 0, FieldType::Money, 0},
        {{"Number", 0x06, 8}, engine::kFldFloat, 0, 0, 0, FieldType::Float, 0},
        {{"Logical", 0x09, 1}, engine::kFldBool, 0, 0, 0, FieldType::Boolean, 0},
        {{"Memo", 0x0C, 110}, engine::kFldBlob, engine::kSubMemo, 100, 0, FieldType::Memo, 100},
        {{"Binary", 0x0D, 10}, engine::kFldBlob, engine::kSubBinary, 0, 0, FieldType::Blob, 0},
        {{"FmtMemo", 0x0E, 20}, engine::kFldBlob, engine::kSubFmtMemo, 10, 0, FieldType::Blob, 10},
        {{"Ole", 0x0F, 10}, engine::kFldBlob, engine::kSubOleObj, 0, 0, FieldType::Blob, 0},
        {{"Graphic", 0x10, 250}, engine::kFldBlob, engine::kSubGraphic, 240, 0, FieldType::Graphic, 240},
        {{"Time", 0x14, 4}, engine::kFldTime, 0, 0, 0, FieldType::Time, 0},
        {{"Stamp", 0x15, 8}, engine::kFldTimestamp, 0, 0, 0, FieldType::DateTime, 0},
        {{"AutoInc", 0x16, 4}, engine::kFldInt32, engine::kSubAutoInc, 0, 0, FieldType::Integer, 0},
        {{"Bcd", 0x17, 2}, engine::kFldBcd, 0, 32, 2, FieldType::Bcd, 2},
        {{"Bytes", 0x18, 255}, engine::kFldBytes, 0, 255, 0, FieldType::Bytes, 255},
    };
    PxTable spec;
    for (const auto& c : cases) spec.fields.push_back(c.field);
    ScratchDirectory dir;
    const auto table = OpenTable(WriteParadoxTable(dir, "types", spec));

    std::vector<engine::FieldDescriptor> descriptors;
    ASSERT_EQ(engine::GetFieldDescriptors(*table, descriptors), engine::kEngineOk);
    ASSERT_EQ(descriptors.size(), cases.size());
    ASSERT_EQ(table->Fields().size(), cases.size());
    std::size_t physical = 0;
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const auto& c = cases[i];
        SCOPED_TRACE(c.field.name);
        EXPECT_EQ(descriptors[i].fieldNumber, i + 1);
        EXPECT_EQ(descriptors[i].engineType, c.engineType);
        EXPECT_EQ(descriptors[i].subType, c.subType);
        EXPECT_EQ(descriptors[i].units1, c.units1);
        EXPECT_EQ(descriptors[i].units2, c.units2);
        EXPECT_EQ(table->Fields()[i].FieldName, c.field.name);
        EXPECT_EQ(table->Fields()[i].FieldType, c.fieldType);
        EXPECT_EQ(table->Fields()[i].size, c.size);
        physical += c.field.type == 0x17 ? 17 : c.field.size;
    }
    engine::TableProperties properties;
    engine::GetTableProperties(*table, properties);
    EXPECT_EQ(properties.physicalRecordSize, physical);
}

TEST(ParadoxValidityChecks, ValuesArriveInTheEnginesNativeForms) {
    PxTable spec;
    spec.sortOrderName = "DBWINUS0";
    spec.codePage = 1252;
    spec.fields = {{"Short", 0x03, 2}, {"Long", 0x04, 4},  {"Number", 0x06, 8},  {"Money", 0x05, 8},  {"Date", 0x02, 4},
                   {"Time", 0x14, 4},  {"Stamp", 0x15, 8}, {"Logical", 0x09, 1}, {"Alpha", 0x01, 10}, {"Bcd", 0x17, 2},
                   {"Store", 0x04, 4}, {"Off", 0x09, 1},   {"Memo", 0x0C, 20}};
    spec.checks = {
        {0, true, EncodeShort(-5), EncodeShort(300), EncodeShort(7), ""},
        {1, false, EncodeLong(-100000), EncodeLong(100000), {}, ""},
        {2, false, EncodeNumber(-1.5), EncodeNumber(2.25), EncodeNumber(0.1), ""},
        {3, false, EncodeNumber(0), {}, EncodeNumber(9.99), ""},  // zero is a value: its bytes are not blank
        {4, false, EncodeLong(693596), {}, EncodeLong(1), ""},    // 1 January 1900; 1 January of year 1
        {5, false, {}, EncodeLong(43'200'000), {}, ""},           // noon
        {6, false, {}, {}, EncodeNumber(63'713'952'001'000.0), ""},
        {7, true, {}, {}, EncodeLogical(true), ""},
        {8, false, EncodeAlpha("Caf\xE9", 10), {}, {}, "&&&"},
        {9, false, EncodeBcd(true, "00000000000000000000000000000123", 2), {}, {}, ""},
        // A table lookup comes before the values.
        {10, false, EncodeLong(10), EncodeLong(99), EncodeLong(42), "", "STORE.DB", 0x03},
        {11, false, {}, {}, EncodeLogical(false), ""},
    };
    ScratchDirectory dir;
    PxTable store;  // the lookup table
    store.fields = {{"Store", 0x04, 4}};
    WriteParadoxTable(dir, "STORE", store);
    const auto table = OpenTable(WriteParadoxTable(dir, "values", spec));
    ASSERT_TRUE(table->Warnings().empty()) << table->Warnings().front();
    const auto checks = Checks(*table);
    ASSERT_EQ(checks.size(), 12u);

    EXPECT_TRUE(checks[0].required);
    EXPECT_EQ(Native<std::int16_t>(checks[0].minimum), -5);
    EXPECT_EQ(Native<std::int16_t>(checks[0].maximum), 300);
    EXPECT_EQ(Native<std::int16_t>(checks[0].defaultValue), 7);
    EXPECT_EQ(Native<std::int32_t>(checks[1].minimum), -100000);
    EXPECT_EQ(Native<std::int32_t>(checks[1].maximum), 100000);
    EXPECT_FALSE(checks[1].hasDefault);
    EXPECT_EQ(Native<double>(checks[2].minimum), -1.5);
    EXPECT_EQ(Native<double>(checks[2].maximum), 2.25);
    EXPECT_EQ(Native<double>(checks[2].defaultValue), 0.1);
    EXPECT_TRUE(checks[3].hasMinimum);
    EXPECT_EQ(Native<double>(checks[3].minimum), 0.0);
    EXPECT_FALSE(checks[3].hasMaximum);
    EXPECT_EQ(Native<std::int32_t>(checks[4].minimum), 693596);
    EXPECT_EQ(Native<std::int32_t>(checks[4].defaultValue), 1);
    EXPECT_EQ(Native<std::int32_t>(checks[5].maximum), 43'200'000);
    EXPECT_EQ(Native<double>(checks[6].defaultValue), 63'713'952'001'000.0);
    EXPECT_EQ(checks[7].defaultValue[0], 1);
    EXPECT_EQ(Text(checks[8].minimum), "Caf\xC3\xA9");  // from code page 1252 to UTF-8
    double bcd = 0;
    ASSERT_EQ(engine::BcdToFloat(checks[9].minimum, bcd), engine::kEngineOk);
    EXPECT_DOUBLE_EQ(bcd, -1.23);
    EXPECT_EQ(Native<std::int32_t>(checks[10].minimum), 10);
    EXPECT_EQ(Native<std::int32_t>(checks[10].maximum), 99);
    EXPECT_EQ(Native<std::int32_t>(checks[10].defaultValue), 42);
    ASSERT_TRUE(checks[11].hasDefault);
    EXPECT_EQ(checks[11].defaultValue[0], 0);
    for (std::size_t i = 0; i < checks.size(); ++i) EXPECT_EQ(checks[i].fieldNumber, i + 1);
}

TEST(ParadoxValidityChecks, ChecksThatSetNothingAreLeftOut) {
    PxTable spec;
    spec.fields = {{"A", 0x04, 4}, {"B", 0x04, 4}};
    spec.checks = {{0, false, {}, {}, {}, ""}, {1, false, EncodeLong(1), {}, {}, ""}};
    ScratchDirectory dir;
    const auto checks = Checks(*OpenTable(WriteParadoxTable(dir, "empty", spec)));
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].fieldNumber, 2);
}

struct CompanionDefectCase {
    const char* label;
    std::function<void(PxTable&, ScratchDirectory&)> damage;
    const char* warning;
    bool dropsChecks = false;
};

TEST(ParadoxCompanions, ADefectiveCompanionIsAWarningBesideAReadableTable) {
    const std::vector<CompanionDefectCase> cases = {
        {"stale .VAL", [](PxTable& t, ScratchDirectory&) { t.validityChangeCounter = 9; }, "t.VAL: out of date", true},
        {"check on a field the table lacks", [](PxTable& t, ScratchDirectory&) { t.checks[0].fieldIndex = 7; },
         "t.VAL: check 1 names field 8, but the table has 2", true},
        {"truncated .VAL",
         [](PxTable& t, ScratchDirectory& dir) {
             auto bytes = ParadoxValidityFile(t);
             bytes.resize(0x40);
             t.checks.clear();
             dir.Write("t.VAL", bytes);
         },
         "t.VAL: check 1 runs past the end of the file", true},
        {"missing .PX", [](PxTable& t, ScratchDirectory&) { t.writePrimaryIndex = false; },
         "t.DB: the primary index file (.PX) is missing"},
        {".PX of another table",
         [](PxTable& t, ScratchDirectory& dir) {
             PxTable other = t;
             other.fields[0] = {"Code", 0x01, 8};
             dir.Write("t.PX", ParadoxPrimaryIndexHeader(other));
             t.writePrimaryIndex = false;
         },
         "t.PX: key field 1 differs from the table's"},
        {"secondary index of another table",
         [](PxTable& t, ScratchDirectory& dir) {
             PxTable other = t;
             other.fields[1] = {"Name", 0x01, 30};
             dir.Write("t.X02", ParadoxSecondaryIndexHeader(other, {{2}, "", true, 0, false}));
         },
         "t.X02: index field 1 differs from table field 2"},
        {"truncated secondary index",
         [](PxTable& t, ScratchDirectory& dir) {
             auto bytes = ParadoxSecondaryIndexHeader(t, {{2}, "", true, 0, false});
             bytes.resize(0x30);
             dir.Write("t.X02", bytes);
         },
         "t.X02: the file has 48 bytes, too few"},
        {"index without its tree file",
         [](PxTable& t, ScratchDirectory&) {
             t.indexes = {{{2}, "ByName", true, 0, false}};
             t.writeIndexTrees = false;
         },
         "t.XG0: its tree file (.YG0) is missing"},
        {"blob field without a blob file",
         [](PxTable& t, ScratchDirectory&) {
             t.fields.push_back({"Notes", 0x0C, 20});
             t.writeBlobFile = false;
         },
         "t.DB: the blob file (.MB) is missing"},
        {"a table where an index should be",
         [](PxTable& t, ScratchDirectory& dir) { dir.Write("t.XG0", ParadoxTableHeader(t)); },
         "t.XG0: is not a secondary index"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ScratchDirectory dir;
        PxTable spec;
        spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}};
        spec.keyFields = 1;
        spec.checks = {{1, true, {}, {}, EncodeAlpha("x", 20), ""}};
        c.damage(spec, dir);
        const auto table = OpenTable(WriteParadoxTable(dir, "t", spec));
        EXPECT_TRUE(AnyWarningContains(*table, c.warning))
            << (table->Warnings().empty() ? "no warning" : table->Warnings().front().Text());
        ASSERT_GE(table->Fields().size(), 2u);
        ASSERT_FALSE(table->IndexDefs().empty());
        EXPECT_EQ(table->IndexDefs().front().fields, "Id");
        if (c.dropsChecks) {
            EXPECT_TRUE(Checks(*table).empty());
        } else {
            EXPECT_EQ(Checks(*table).size(), 1u);
        }
    }
}

TEST(ParadoxIndexes, EveryKindInTheEnginesOrder) {
    PxTable spec;
    spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}, {"City", 0x01, 15}, {"Zip", 0x01, 5}};
    spec.keyFields = 1;
    spec.indexes = {
        {{2, 4}, "NameZip", true, 0x01, false},   // composite, case-insensitive
        {{4}, "", true, 0, false},                // unnamed single-field: .X04
        {{3}, "CityDown", true, 0x10, true},      // descending
        {{2}, "UniqueName", false, 0x20, false},  // unique, not maintained
        {{3}, "", true, 0, false},                // .X03
    };
    ScratchDirectory dir;
    dir.Write("idx.XLS", {'n', 'o', 't', ' ', 'a', 'n', ' ', 'i', 'n', 'd', 'e', 'x'});
    const auto table = OpenTable(WriteParadoxTable(dir, "idx", spec));
    ASSERT_TRUE(table->Warnings().empty()) << table->Warnings().front();

    struct Expected {
        std::string name, fields;
        unsigned options;
        bool maintained;
    };
    const std::vector<Expected> expected = {
        {"", "Id", engine::kIndexPrimary | engine::kIndexUnique, true},
        {"City", "City", 0, true},
        {"Zip", "Zip", 0, true},
        {"NameZip", "Name;Zip", engine::kIndexCaseInsensitive, true},
        {"CityDown", "City", engine::kIndexDescending, true},
        {"UniqueName", "Name", engine::kIndexUnique, false},
    };
    const auto& defs = table->IndexDefs();
    ASSERT_EQ(defs.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].name);
        EXPECT_EQ(defs[i].name, expected[i].name);
        EXPECT_EQ(defs[i].fields, expected[i].fields);
        EXPECT_EQ(defs[i].options, expected[i].options);
        EXPECT_EQ(defs[i].maintained, expected[i].maintained);
        EXPECT_TRUE(defs[i].expression.empty());
    }
    std::vector<bool> keys;
    for (const auto& field : table->Fields()) keys.push_back(field.isKeyField);
    EXPECT_EQ(keys, (std::vector<bool>{true, false, false, false}));
}

TEST(ParadoxIndexes, SecondaryIndexOfAnUnkeyedTable) {
    PxTable spec;
    spec.fields = {{"Name", 0x01, 20}, {"Age", 0x03, 2}};
    spec.indexes = {{{2}, "", false, 0, false}};
    ScratchDirectory dir;
    const auto table = OpenTable(WriteParadoxTable(dir, "free", spec));
    ASSERT_EQ(table->IndexDefs().size(), 1u);
    EXPECT_EQ(table->IndexDefs()[0].name, "Age");
    EXPECT_FALSE(table->IndexDefs()[0].maintained);
    engine::TableProperties properties;
    engine::GetTableProperties(*table, properties);
    EXPECT_EQ(properties.primaryKeySize, 0);
}

TEST(ParadoxVersions, EachVersionReadsItsOwnHeaderLayout) {
    struct Case {
        std::uint8_t versionId;
        std::uint8_t sortOrder;
        std::string sortOrderName;
        std::uint16_t codePage;
        engine::LanguageDriverInfo driver;
    };
    const std::vector<Case> cases = {
        {3, 0x00, "", 0, {"ascii", 850}},       // 3.0: only the sort order byte names the driver
        {4, 0xB7, "", 0, {"intl", 437}},        // 3.5
        {5, 0xB7, "intl", 437, {"intl", 437}},  // the first version id of 4.x
        {9, 0x00, "ascii", 437, {"ascii", 437}},
        {11, 0x4C, "DBWINUS0", 1252, {"DBWINUS0", 1252}},
        {12, 0x11, "ANSII850", 1252, {"ANSII850", 1252}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.versionId));
        PxTable spec;
        spec.versionId = c.versionId;
        spec.sortOrder = c.sortOrder;
        spec.sortOrderName = c.sortOrderName;
        spec.codePage = c.codePage;
        spec.fields = {{"Code", 0x01, 3}, {"Amount", 0x05, 8}, {"When", 0x02, 4}};
        spec.keyFields = 1;
        spec.recordCount = 4711;
        spec.blockSizeKB = 4;
        ScratchDirectory dir;
        const auto table = OpenTable(WriteParadoxTable(dir, "v", spec));
        EXPECT_TRUE(table->Warnings().empty());
        EXPECT_EQ(table->RecordCount(), 4711u);
        ASSERT_EQ(table->Fields().size(), 3u);
        EXPECT_EQ(table->Fields()[2].FieldName, "When");
        engine::LanguageDriverInfo driver;
        ASSERT_EQ(engine::GetLanguageDriver(*table, driver), engine::kEngineOk);
        EXPECT_EQ(driver.name, c.driver.name);
        EXPECT_EQ(driver.codePage, c.driver.codePage);
        engine::TableProperties properties;
        engine::GetTableProperties(*table, properties);
        EXPECT_EQ(properties.tableType, "PARADOX");
        EXPECT_EQ(properties.physicalRecordSize, 15);
        EXPECT_EQ(properties.logicalRecordSize, 16);  // the string's terminating zero
        EXPECT_EQ(properties.primaryKeySize, 3);
        EXPECT_EQ(properties.blockSizeKB, 4);
        EXPECT_EQ(properties.uniDirectional, 0);
    }
}

TEST(ParadoxVersions, NamesAreConvertedFromTheTablesCodePage) {
    PxTable spec;
    spec.sortOrderName = "intl";
    spec.codePage = 437;
    spec.fields = {
        {"Gr\x94\xE1"
         "e",
         0x01, 10}};  // "Größe" in code page 437
    spec.indexes = {{{1}, "M\x81nze", true, 0, false}};
    ScratchDirectory dir;
    const auto table = OpenTable(WriteParadoxTable(dir, "cp", spec));
    EXPECT_EQ(table->Fields()[0].FieldName,
              "Gr\xC3\xB6\xC3\x9F"
              "e");
    EXPECT_EQ(table->IndexDefs()[0].name, "M\xC3\xBCnze");
    EXPECT_EQ(table->IndexDefs()[0].fields,
              "Gr\xC3\xB6\xC3\x9F"
              "e");
}

TEST(ParadoxPasswords, TheStoredChecksumIsThatOfTheMasterPassword) {
    EXPECT_EQ(engine::paradox::PasswordChecksum(""), 0u);
    EXPECT_EQ(engine::paradox::PasswordChecksum("123"), 0x0A25E09Au);  // the corpus tables' password
    EXPECT_NE(engine::paradox::PasswordChecksum("secret"), engine::paradox::PasswordChecksum("Secret"));
    EXPECT_NE(engine::paradox::PasswordChecksum(std::string(300, 'x')), 0u);
}

class ParadoxProtectedTable : public ::testing::TestWithParam<std::uint8_t> {
  protected:
    void SetUp() override {
        PxTable spec;
        spec.versionId = GetParam();
        spec.fields = {{"Secret", 0x01, 10}};
        spec.password = "Sesame";
        spec.auxPasswords = 2;
        path = WriteParadoxTable(dir, "locked", spec);
    }
    ScratchDirectory dir;
    std::string path;
};

TEST_P(ParadoxProtectedTable, OpensWithASessionPasswordThatMatches) {
    engine::Session session;
    session.AddPassword("wrong");
    session.AddPassword("Sesame");
    int prompts = 0;
    session.SetPasswordPrompt([&](const std::string&) {
        ++prompts;
        return std::optional<std::string>();
    });
    const auto table = engine::Table::Open(path, session);
    EXPECT_EQ(prompts, 0);
    engine::TableProperties properties;
    engine::GetTableProperties(*table, properties);
    EXPECT_EQ(properties.passwordCount, 3);  // the master password and two auxiliary ones
}

TEST_P(ParadoxProtectedTable, ThePromptIsAskedAgainUntilItsAnswerMatches) {
    engine::Session session;
    std::vector<std::string> answers = {"sesame", "Sesam", "Sesame"};
    std::vector<std::string> askedFor;
    session.SetPasswordPrompt([&](const std::string& tablePath) {
        askedFor.push_back(tablePath);
        return std::optional<std::string>(answers[askedFor.size() - 1]);
    });
    EXPECT_NO_THROW(engine::Table::Open(path, session));
    EXPECT_EQ(askedFor, std::vector<std::string>(3, path));
}

TEST_P(ParadoxProtectedTable, IsRefusedWhenThePromptIsCancelled) {
    engine::Session session;
    session.AddPassword("sesame");  // passwords are case-sensitive
    int prompts = 0;
    session.SetPasswordPrompt(
        [&](const std::string&) { return ++prompts < 3 ? std::optional<std::string>("guess") : std::nullopt; });
    try {
        engine::Table::Open(path, session);
        FAIL() << "opened without its password";
    } catch (const engine::EDatabaseError& error) {
        EXPECT_STREQ(error.what(), "locked.DB: the table is protected by a password, and no password given matches it");
    }
    EXPECT_EQ(prompts, 3);
}

// Crypt information for the auxiliary passwords lies between the field names and the rest of the header.
TEST_P(ParadoxProtectedTable, ItsHeaderIsReadPastTheAuxiliaryPasswords) {
    const auto table = OpenTable(path, "Sesame");
    ASSERT_EQ(table->Fields().size(), 1u);
    EXPECT_EQ(table->Fields()[0].FieldName, "Secret");
    engine::LanguageDriverInfo driver;
    ASSERT_EQ(engine::GetLanguageDriver(*table, driver), engine::kEngineOk);
    EXPECT_EQ(driver.name, "ascii");
}

INSTANTIATE_TEST_SUITE_P(Versions, ParadoxProtectedTable, ::testing::Values(4, 9, 11, 12));

}  // namespace
