// Level-7 field properties as validity checks, their values in the engine's native forms.

#include <gtest/gtest.h>

#include <bit>
#include <cstring>

#include "dbase_test_helpers.h"
#include "engine/calendar.h"

namespace {

using namespace engine;
using testsupport::DbfLayout;
using testsupport::DbfProperty;

constexpr std::uint8_t kRequired = 1, kMinimum = 2, kMaximum = 3, kDefault = 4;

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

template <class T>
T Native(const ValueArea& area) {
    T value;
    std::memcpy(&value, area.data(), sizeof value);  // the test host is little-endian like the native form
    return value;
}

DbfLayout Level7Table(std::vector<DbfProperty> properties) {
    DbfLayout layout;
    layout.version = 0x04;
    layout.level7DriverName = "DB866RU0";
    layout.fields = {{"NAME", 'C', 10},  {"QTY", 'I', 4},    {"PRICE", 'N', 8, 2}, {"SINCE", 'D', 8},
                     {"WEIGHT", 'O', 8}, {"ACTIVE", 'L', 1}, {"STAMP", '@', 8},    {"NOTES", 'M', 10}};
    layout.properties = std::move(properties);
    return layout;
}

TEST(DbaseFieldProperties, BecomeOneValidityCheckPerFieldWithNativeValues) {
    testsupport::ScratchDirectory dir;
    dir.Write("T.DBT", testsupport::BuildDbt(512));
    const auto table = dbasetest::ReadTable(dir.Write(
        "T.DBF", testsupport::BuildDbf(Level7Table({
                     {0, 1, kRequired, {}},
                     {1, 1, kDefault, Text("\x8D\xA5\xE2      ")},  // "Нет" in code page 866, blank-padded
                     {2, 2, kMinimum, {0x7F, 0xFF, 0xFF, 0xF6}},    // -10: big-endian with the sign bit inverted
                     {3, 2, kMaximum, {0x80, 0x00, 0x03, 0xE8}},    // 1000
                     {4, 3, kMinimum, Text("   -1.50")},
                     {5, 4, kDefault, Text("19000301")},
                     {6, 5, kMinimum, {0x40, 0x07, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},  // -1.5: all bits inverted
                     {7, 5, kMaximum, {0xC0, 0x6F, 0x40, 0x00, 0x00, 0x00, 0x00, 0x00}},  // 250: sign bit set
                     {8, 6, kDefault, Text("T")},
                     {9, 7, kDefault, {0x42, 0xC6, 0xF5, 0xF3, 0x4E, 0x66, 0x00, 0x00}},  // 1601-01-01 in milliseconds
                     {10, 8, kDefault, Text("ignored")},
                 }))));
    ASSERT_EQ(table.validityChecks.size(), 8u);
    EXPECT_EQ(table.properties.validityCheckCount, 8);
    EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();

    const ValidityCheck& name = table.validityChecks[0];
    EXPECT_EQ(name.fieldNumber, 1);
    EXPECT_TRUE(name.required);
    ASSERT_TRUE(name.hasDefault);
    EXPECT_STREQ(reinterpret_cast<const char*>(name.defaultValue.data()), "\xD0\x9D\xD0\xB5\xD1\x82");
    EXPECT_FALSE(name.hasMinimum);

    const ValidityCheck& qty = table.validityChecks[1];
    EXPECT_FALSE(qty.required);
    EXPECT_EQ(Native<std::int32_t>(qty.minimum), -10);
    EXPECT_EQ(Native<std::int32_t>(qty.maximum), 1000);

    EXPECT_DOUBLE_EQ(Native<double>(table.validityChecks[2].minimum), -1.5);
    EXPECT_EQ(Native<std::int32_t>(table.validityChecks[3].defaultValue), *DayNumber(1900, 3, 1));
    EXPECT_DOUBLE_EQ(Native<double>(table.validityChecks[4].minimum), -1.5);
    EXPECT_DOUBLE_EQ(Native<double>(table.validityChecks[4].maximum), 250.0);
    EXPECT_EQ(table.validityChecks[5].defaultValue[0], 1);
    EXPECT_DOUBLE_EQ(Native<double>(table.validityChecks[6].defaultValue), double(*DayNumber(1601, 1, 1)) * 86400000.0);
    const ValidityCheck& notes = table.validityChecks[7];
    EXPECT_TRUE(notes.hasDefault);
    EXPECT_EQ(notes.defaultValue, ValueArea{});
}

TEST(DbaseFieldProperties, HighestGenerationWins) {
    testsupport::ScratchDirectory dir;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(Level7Table({
                                                                   {5, 3, kMinimum, Text("    5.00")},
                                                                   {9, 3, kMinimum, Text("    9.00")},
                                                                   {7, 3, kMinimum, Text("    7.00")},
                                                               }))));
    ASSERT_EQ(table.validityChecks.size(), 1u);
    EXPECT_EQ(table.validityChecks[0].fieldNumber, 3);
    EXPECT_DOUBLE_EQ(Native<double>(table.validityChecks[0].minimum), 9.0);
}

struct BadPropertyCase {
    const char* label;
    DbfProperty property;
    const char* warningText;
};

class DbaseBadPropertyTest : public ::testing::TestWithParam<BadPropertyCase> {};

TEST_P(DbaseBadPropertyTest, IsLeftOutWithAWarning) {
    const BadPropertyCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(Level7Table({c.property}))));
    EXPECT_TRUE(table.validityChecks.empty());
    EXPECT_EQ(table.properties.validityCheckCount, 0);
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warningText));
}

INSTANTIATE_TEST_SUITE_P(
    Defects, DbaseBadPropertyTest,
    ::testing::Values(BadPropertyCase{"NoSuchField", {0, 12, kDefault, Text("x")}, "names field 12"},
                      BadPropertyCase{"ImpossibleDate", {0, 4, kMinimum, Text("19000229")}, "SINCE: its minimum"},
                      BadPropertyCase{"NotANumber", {0, 3, kMaximum, Text("  12,5  ")}, "PRICE: its maximum"},
                      BadPropertyCase{"ShortLong", {0, 2, kDefault, {0x80}}, "QTY: its default"},
                      BadPropertyCase{"UndecidedLogical", {0, 6, kDefault, Text("?")}, "ACTIVE: its default"}),
    dbasetest::CaseLabel<BadPropertyCase>);

TEST(DbaseFieldProperties, DamagedStructureIsAWarning) {
    testsupport::ScratchDirectory dir;
    auto bytes = testsupport::BuildDbf(Level7Table({{0, 1, kRequired, {}}}));
    const std::size_t propertiesStart = 68 + 8 * 48 + 1;
    bytes[propertiesStart] = 200;  // 200 descriptors cannot fit
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", bytes));
    EXPECT_TRUE(table.validityChecks.empty());
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "200 standard properties"));
}

TEST(DbaseFieldProperties, OlderTablesHaveNone) {
    testsupport::ScratchDirectory dir;
    DbfLayout layout;
    layout.version = 0x8B;
    layout.fields = {{"NAME", 'C', 10}};
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.properties.validityCheckCount, 0);
}

}  // namespace
