// Table properties, language drivers and damaged table headers.

#include <gtest/gtest.h>

#include "dbase_test_helpers.h"
#include "engine/errors.h"

namespace {

using namespace engine;
using testsupport::DbfLayout;

DbfLayout OneFieldTable(std::uint8_t version) {
    DbfLayout layout;
    layout.version = version;
    layout.recordCount = 3;
    layout.fields = {{"NAME", 'C', 20}, {"QTY", 'N', 5}};
    return layout;
}

TEST(DbaseTableProperties, DbaseIVTable) {
    testsupport::ScratchDirectory dir;
    auto layout = OneFieldTable(0x03);
    layout.languageDriverId = 0x57;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    const TableProperties& p = table.properties;
    EXPECT_EQ(p.tableType, "DBASE");
    EXPECT_EQ(p.physicalRecordSize, 26);
    EXPECT_EQ(p.logicalRecordSize, 21 + 8);
    EXPECT_EQ(p.primaryKeySize, 0);
    EXPECT_EQ(p.passwordCount, 0);
    EXPECT_EQ(p.validityCheckCount, 0);
    EXPECT_EQ(p.blockSizeKB, 0);
    EXPECT_EQ(p.uniDirectional, 0);
    EXPECT_EQ(p.strictIntegrity, 0);
    EXPECT_EQ(table.recordCount, 3u);
    EXPECT_TRUE(table.hasLanguageDriver);
    EXPECT_EQ(table.languageDriver.name, "DBWINUS0");
    EXPECT_EQ(table.languageDriver.codePage, 1252);
    EXPECT_TRUE(table.indexes.empty());
    EXPECT_TRUE(table.warnings.empty());
}

TEST(DbaseTableProperties, EncryptedTableCountsOnePassword) {
    testsupport::ScratchDirectory dir;
    auto layout = OneFieldTable(0x03);
    layout.encrypted = true;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.properties.passwordCount, 1);
}

TEST(DbaseTableProperties, FoxProTableOpensWithAWarningAboutItsIndex) {
    testsupport::ScratchDirectory dir;
    auto layout = OneFieldTable(0x30);
    layout.productionIndex = true;  // structural .CDX
    layout.languageDriverId = 0x03;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.properties.tableType, "FOXPRO");
    EXPECT_EQ(table.descriptors.size(), 2u);
    EXPECT_TRUE(table.indexes.empty());
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, ".CDX"));
    EXPECT_EQ(table.languageDriver.codePage, 1252);
}

struct DriverCase {
    const char* label;
    std::uint8_t version;
    std::uint8_t id;
    std::string level7Name;
    bool known;
    std::string name;
    int codePage;
};

class DbaseLanguageDriverTest : public ::testing::TestWithParam<DriverCase> {};

TEST_P(DbaseLanguageDriverTest, NamesTheDriverAndItsCodePage) {
    const DriverCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    auto layout = OneFieldTable(c.version);
    layout.languageDriverId = c.id;
    layout.level7DriverName = c.level7Name;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_EQ(table.hasLanguageDriver, c.known);
    EXPECT_EQ(table.languageDriver.name, c.name);
    EXPECT_EQ(table.languageDriver.codePage, c.codePage);
}

INSTANTIATE_TEST_SUITE_P(
    Drivers, DbaseLanguageDriverTest,
    ::testing::Values(DriverCase{"UsAscii", 0x03, 0x1B, "", true, "DB437US0", 437},
                      DriverCase{"Russian", 0x8B, 0x26, "", true, "DB866RU0", 866},
                      DriverCase{"WesternEurope", 0x03, 0x58, "", true, "DBWINWE0", 1252},
                      DriverCase{"FoxProOnlyId", 0x30, 0xC9, "", true, "cp1251", 1251},
                      DriverCase{"NoDriver", 0x03, 0x00, "", false, "", 0},
                      DriverCase{"UnknownId", 0x03, 0xF0, "", false, "", 0},
                      DriverCase{"Level7NameWinsOverId", 0x04, 0x57, "DB866RU0", true, "DB866RU0", 866},
                      DriverCase{"Level7WindowsName", 0x8C, 0x00, "DBWINUS0", true, "DBWINUS0", 1252},
                      DriverCase{"Level7DerivedName", 0x04, 0x00, "DB850PL0", true, "DB850PL0", 850}),
    dbasetest::CaseLabel<DriverCase>);

TEST(DbaseTableProperties, UnknownDriverIdIsAWarning) {
    testsupport::ScratchDirectory dir;
    auto layout = OneFieldTable(0x03);
    layout.languageDriverId = 0xF0;
    const auto table = dbasetest::ReadTable(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
    EXPECT_TRUE(dbasetest::AnyWarningContains(table, "language driver id 240"));
}

// Damaged headers: each either fails with a message naming the file and the defect, or opens with a warning.
struct DamageCase {
    const char* label;
    std::vector<std::uint8_t> (*make)();
    const char* errorText;    // nullptr: the table opens
    const char* warningText;  // expected among the warnings when it opens
};

std::vector<std::uint8_t> Damaged(std::size_t offset, std::uint8_t value) {
    auto bytes = testsupport::BuildDbf(OneFieldTable(0x03));
    bytes[offset] = value;
    return bytes;
}

const DamageCase kDamageCases[] = {
    {"EmptyFile", [] { return std::vector<std::uint8_t>{}; }, "shorter than the 32-byte table header", nullptr},
    {"OneByte", [] { return std::vector<std::uint8_t>{0x03}; }, "1 bytes long", nullptr},
    {"HeaderLengthTooShort", [] { return Damaged(8, 20); }, "header length 20", nullptr},
    {"Level7HeaderLengthTooShort",
     [] {
         auto bytes = testsupport::BuildDbf(OneFieldTable(0x04));
         bytes[8] = 40;
         bytes[9] = 0;
         return bytes;
     },
     "shorter than the 68-byte", nullptr},
    {"HeaderLongerThanFile",
     [] {
         auto bytes = testsupport::BuildDbf(OneFieldTable(0x03));
         bytes.resize(50);
         return bytes;
     },
     "inside its header", nullptr},
    {"DbaseII",
     [] {
         auto bytes = testsupport::BuildDbf(OneFieldTable(0x03));
         bytes[0] = 0x02;
         return bytes;
     },
     "dBASE II", nullptr},
    {"UnknownVersion", [] { return Damaged(0, 0x99); }, "version byte 0x99", nullptr},
    {"LineFeedTerminator", [] { return Damaged(96, 0x0A); }, nullptr, "0x0A instead of 0x0D"},
    {"NulTerminator", [] { return Damaged(96, 0x00); }, nullptr, "0x00 instead of 0x0D"},
    {"NoTerminator",
     [] {
         auto layout = OneFieldTable(0x03);
         layout.terminator.reset();
         return testsupport::BuildDbf(layout);
     },
     nullptr, "no 0x0D byte"},
    {"ZeroFields",
     [] {
         DbfLayout layout;
         return testsupport::BuildDbf(layout);
     },
     nullptr, "no fields"},
    {"RecordLengthMismatch", [] { return Damaged(10, 99); }, nullptr, "record length 99"},
    {"TruncatedRecords",
     [] {
         auto bytes = testsupport::BuildDbf(OneFieldTable(0x03));
         bytes.resize(bytes.size() - 30);
         return bytes;
     },
     nullptr, "records need"},
};

class DbaseDamagedHeaderTest : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DbaseDamagedHeaderTest, FailsClearlyOrWarns) {
    const DamageCase& c = GetParam();
    testsupport::ScratchDirectory dir;
    const std::string path = dir.Write("BROKEN.DBF", c.make());
    if (c.errorText) {
        try {
            dbasetest::ReadTable(path);
            FAIL() << "no error";
        } catch (const EDatabaseError& error) {
            const std::string message = error.what();
            EXPECT_EQ(message.rfind("BROKEN.DBF: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.errorText), std::string::npos) << message;
        }
    } else {
        const auto table = dbasetest::ReadTable(path);
        EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warningText));
    }
}

INSTANTIATE_TEST_SUITE_P(Defects, DbaseDamagedHeaderTest, ::testing::ValuesIn(kDamageCases),
                         dbasetest::CaseLabel<DamageCase>);

TEST(DbaseProbe, RecognisesTableVersionsOnly) {
    for (int version : {0x03, 0x04, 0x83, 0x8B, 0x8C, 0x30, 0x31, 0x32, 0xF5}) {
        EXPECT_TRUE(
            dbase::LooksLikeDbaseTable(testsupport::BuildDbf(OneFieldTable(static_cast<std::uint8_t>(version)))))
            << version;
    }
    EXPECT_FALSE(dbase::LooksLikeDbaseTable(Damaged(0, 0x99)));
    EXPECT_FALSE(dbase::LooksLikeDbaseTable(std::vector<std::uint8_t>{0x03, 0x7D}));
    EXPECT_FALSE(dbase::LooksLikeDbaseTable(std::vector<std::uint8_t>{}));
}

}  // namespace
