// The facts a table's own format declares, in the description: field types as the format names them, with their
// width and decimals, the file's version and the date of its last update.

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "cdx_fixture_writer.h"
#include "dbase_fixture_writer.h"
#include "engine/described_table.h"
#include "engine/session.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using engine::CalendarDate;
using Number = std::optional<std::uint16_t>;

engine::DescribedTable DescribeFile(const std::string& path) {
    engine::Session session;
    return engine::Describe(*engine::Table::Open(path, session));
}

struct NativeCase {
    const char* type;
    Number width;
    Number decimals;
};

void ExpectNative(const engine::DescribedField& field, const NativeCase& expected) {
    SCOPED_TRACE(field.name);
    EXPECT_EQ(field.nativeType, std::optional<std::string>(expected.type));
    EXPECT_EQ(field.width, expected.width);
    EXPECT_EQ(field.decimals, expected.decimals);
}

TEST(NativeFacts, ParadoxFieldsAreNamedAsParadoxNamesThem) {
    struct Case {
        testsupport::PxField field;
        NativeCase native;
    };
    const std::vector<Case> cases = {
        {{"Alpha", 0x01, 20}, {"alpha", 20, {}}},    {{"Date", 0x02, 4}, {"date", {}, {}}},
        {{"Short", 0x03, 2}, {"short", {}, {}}},     {{"Long", 0x04, 4}, {"long", {}, {}}},
        {{"Money", 0x05, 8}, {"currency", {}, {}}},  {{"Number", 0x06, 8}, {"number", {}, {}}},
        {{"Logical", 0x09, 1}, {"logical", {}, {}}}, {{"Memo", 0x0C, 110}, {"memo", 100, {}}},
        {{"Binary", 0x0D, 10}, {"blob", 0, {}}},     {{"FmtMemo", 0x0E, 20}, {"fmtmemo", 10, {}}},
        {{"Ole", 0x0F, 10}, {"ole", 0, {}}},         {{"Graphic", 0x10, 250}, {"graphic", 240, {}}},
        {{"Time", 0x14, 4}, {"time", {}, {}}},       {{"Stamp", 0x15, 8}, {"timestamp", {}, {}}},
        {{"AutoInc", 0x16, 4}, {"autoinc", {}, {}}}, {{"Bcd", 0x17, 2}, {"bcd", {}, 2}},
        {{"Bytes", 0x18, 255}, {"bytes", 255, {}}},
    };
    testsupport::PxTable spec;
    for (const auto& c : cases) spec.fields.push_back(c.field);
    testsupport::ScratchDirectory dir;
    const engine::DescribedTable table = DescribeFile(testsupport::WriteParadoxTable(dir, "TYPES", spec));
    ASSERT_EQ(table.fields.size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) ExpectNative(table.fields[i], cases[i].native);
}

// Seconds since 1970 from Paradox 5 on; version 4 tables keep either those or a packed DOS date.
TEST(NativeFacts, ParadoxVersionAndLastUpdate) {
    struct Case {
        std::uint8_t versionId;
        std::uint32_t updateTime;
        const char* version;
        std::optional<CalendarDate> lastUpdate;
    };
    const std::vector<Case> cases = {
        {3, 0, "Paradox 3", {}},
        {4, 0, "Paradox 3.5", {}},
        {9, 0x18DCAD05, "Paradox 4", {}},
        {9, 0x5B9BD6AA, "Paradox 4", {}},
        {10, 0x5EEBC1AF, "Paradox 5", CalendarDate{2020, 6, 18}},
        {11, 0, "Paradox 5", {}},
        {12, 0x33CF2280, "Paradox 7", CalendarDate{1997, 7, 18}},
        {12, 86'399, "Paradox 7", CalendarDate{1970, 1, 1}},
        {12, 86'400, "Paradox 7", CalendarDate{1970, 1, 2}},
        {12, 0xFFFFFFFF, "Paradox 7", CalendarDate{2106, 2, 7}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.versionId) + " " + std::to_string(c.updateTime));
        testsupport::PxTable spec;
        spec.versionId = c.versionId;
        spec.updateTime = c.updateTime;
        spec.fields = {{"Code", 0x01, 3}};
        testsupport::ScratchDirectory dir;
        const engine::DescribedTable table = DescribeFile(testsupport::WriteParadoxTable(dir, "V", spec));
        EXPECT_EQ(table.facts.formatVersion, c.version);
        EXPECT_EQ(table.facts.lastUpdate, c.lastUpdate);
    }
}

// N(8,0) and N(8,2) must not look alike; decimals only where the type keeps digits after the point.
TEST(NativeFacts, DbaseFieldsKeepTheirLetterWidthAndDecimals) {
    struct Case {
        std::uint8_t version;
        testsupport::DbfFieldLayout field;
        NativeCase native;
    };
    const std::vector<Case> cases = {
        {0x03, {"WHOLE", 'N', 8, 0}, {"N", 8, 0}},        {0x03, {"PRICE", 'N', 8, 2}, {"N", 8, 2}},
        {0x03, {"RATIO", 'F', 12, 4}, {"F", 12, 4}},      {0x03, {"NAME", 'C', 30}, {"C", 30, {}}},
        {0x03, {"SINCE", 'D', 8}, {"D", 8, {}}},          {0x83, {"NOTES", 'M', 10}, {"M", 10, {}}},
        {0x30, {"LONGNAME", 'C', 44, 1}, {"C", 300, {}}},  // the high byte of a long width
        {0x30, {"AMOUNT", 'B', 8, 3}, {"B", 8, 3}},        // FoxPro's double
        {0x8B, {"PICTURE", 'B', 10}, {"B", 10, {}}},       // dBASE's binary memo
        {0x30, {"CASH", 'Y', 8, 4}, {"Y", 8, 4}},         {0x04, {"TOTAL", 'O', 8}, {"O", 8, {}}},
        {0x04, {"STAMP", '@', 8}, {"@", 8, {}}},
    };
    for (const auto& c : cases) {
        testsupport::DbfLayout layout;
        layout.version = c.version;
        layout.level7DriverName = "DBWINUS0";
        layout.fields = {c.field};
        testsupport::ScratchDirectory dir;
        const engine::DescribedTable table = DescribeFile(dir.Write("T.DBF", testsupport::BuildDbf(layout)));
        ASSERT_EQ(table.fields.size(), 1u) << c.field.name;
        ExpectNative(table.fields[0], c.native);
    }
}

TEST(NativeFacts, DbaseFormatVersionFromTheHeaderAndTheIndexBesideIt) {
    struct Case {
        const char* label;
        std::uint8_t version;
        std::uint8_t languageDriverId;
        bool productionIndex;
        const char* indexFile;  // written beside the table; empty for none
        const char* expected;
    };
    const std::vector<Case> cases = {
        {"plain 0x03", 0x03, 0, false, "", "dBASE III"},
        {"0x03 naming a language driver", 0x03, 0x57, false, "", "dBASE IV"},
        {"0x03 with a production index", 0x03, 0, true, "T.MDX", "dBASE IV"},
        {"0x03 with a structural CDX", 0x03, 0x03, true, "T.CDX", "FoxPro"},
        {"III with memo", 0x83, 0, false, "", "dBASE III"},
        {"IV with memo", 0x8B, 0, false, "", "dBASE IV"},
        {"IV SQL table", 0xCB, 0, false, "", "dBASE IV"},
        {"V", 0x05, 0, false, "", "dBASE 5"},
        {"level 7", 0x04, 0, false, "", "dBASE 7"},
        {"level 7 with memo", 0x8C, 0, false, "", "dBASE 7"},
        {"FoxPro 2 with memo", 0xF5, 0, false, "", "FoxPro"},
        {"FoxBASE", 0xFB, 0, false, "", "FoxBASE"},
        {"Visual FoxPro", 0x30, 0x03, false, "", "Visual FoxPro"},
        {"Visual FoxPro autoincrement", 0x31, 0x03, false, "", "Visual FoxPro"},
        {"Visual FoxPro varchar", 0x32, 0x03, false, "", "Visual FoxPro"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        testsupport::DbfLayout layout;
        layout.version = c.version;
        layout.languageDriverId = c.languageDriverId;
        layout.level7DriverName = "DBWINUS0";
        layout.productionIndex = c.productionIndex;
        layout.fields = {{"CODE", 'C', 4}};
        testsupport::ScratchDirectory dir;
        const std::string path = dir.Write("T.DBF", testsupport::BuildDbf(layout));
        const std::string indexFile = c.indexFile;
        if (indexFile == "T.MDX") dir.Write(indexFile, testsupport::BuildMdx({{"CODE", "CODE", ""}}));
        if (indexFile == "T.CDX") dir.Write(indexFile, testsupport::BuildCdx({{{"CODE", "code", ""}}}).bytes);
        EXPECT_EQ(DescribeFile(path).facts.formatVersion, c.expected);
    }
}

// Years count from 1900, or from 2000 below 80 (writers that keep the year modulo 100); bytes that make no date
// give none.
TEST(NativeFacts, DbaseLastUpdateFromTheHeaderDate) {
    struct Case {
        std::array<std::uint8_t, 3> stored;
        std::optional<CalendarDate> expected;
    };
    const std::vector<Case> cases = {
        {{126, 12, 13}, CalendarDate{2026, 12, 13}},
        {{95, 7, 1}, CalendarDate{1995, 7, 1}},
        {{7, 3, 31}, CalendarDate{2007, 3, 31}},
        {{26, 12, 13}, CalendarDate{2026, 12, 13}},
        {{79, 12, 31}, CalendarDate{2079, 12, 31}},
        {{80, 1, 1}, CalendarDate{1980, 1, 1}},
        {{255, 12, 31}, CalendarDate{2155, 12, 31}},
        {{124, 2, 29}, CalendarDate{2024, 2, 29}},
        {{0, 0, 0}, {}},
        {{125, 2, 29}, {}},
        {{25, 2, 29}, {}},
        {{126, 13, 1}, {}},
        {{126, 1, 0}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored[0]) + "-" + std::to_string(c.stored[1]) + "-" +
                     std::to_string(c.stored[2]));
        testsupport::DbfLayout layout;
        layout.lastUpdate = c.stored;
        layout.fields = {{"CODE", 'C', 4}};
        testsupport::ScratchDirectory dir;
        EXPECT_EQ(DescribeFile(dir.Write("T.DBF", testsupport::BuildDbf(layout))).facts.lastUpdate, c.expected);
    }
}

}  // namespace
