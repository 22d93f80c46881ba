/*
 * Builds five small tables on disk and returns their paths. Each table is first described as plain
 * data (a PxTable or a DbfLayout), then handed to a writer that turns it into file bytes in the
 * scratch directory. The dBASE and Visual FoxPro tables also get an index file written beside
 * them, and the result's order follows the members of FixtureTables.
 */
#include "fixture_tables.h"

#include "cdx_fixture_writer.h"
#include "dbase_fixture_writer.h"
#include "describe_fixture.h"
#include "paradox_writer.h"

namespace sqltest {

using namespace testsupport;

// Holds both quote characters, a statement separator, a line comment marker and a newline, so any
// SQL that puts the table name in without full quoting would end early.
const char* const kHostileStem = "evil'); DROP TABLE x; --\nCREATE TABLE pwned (\"a\" INTEGER);";

namespace {

std::vector<std::uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

PxTable Orders() {
    PxTable t;
    t.codePage = 1252;
    t.sortOrderName = "ANSII850";
    t.fields = {{"Order No", 0x04, 4},
                {"select", 0x01, 20},
                {"say \"hi\"", 0x03, 2},
                {"It's", 0x02, 4},
                {"Order", 0x01, 10},
                {"\xDC"
                 "bersicht",
                 0x01, 8}};
    t.keyFields = 1;
    // Checks name fields by position counting from zero: the 20-wide text values go with select
    // (size 20), EncodeShort with the two-byte field and EncodeLong with the four-byte one.
    t.checks = {{1, true, EncodeAlpha("B", 20), EncodeAlpha("M", 20), EncodeAlpha("O'Brien", 20), ""},
                {2, false, EncodeShort(1), EncodeShort(10), EncodeShort(5), ""},
                {3, false, EncodeLong(730120), EncodeLong(738885), {}, ""}};
    // Index fields count from one instead: {5, 6} are Order and the last field, as six fields have
    // no position 6 counting from zero.
    t.indexes = {{{2}, "BySelect", true, 0x20, false}, {{5, 6}, "Order \"name\"", true, 0x01, false}};
    return t;
}

PxTable Hostile() {
    PxTable t;
    t.fields = {{"a\"); DROP TABLE x; --", 0x01, 10}, {"b'; --", 0x03, 2}};
    t.checks = {{0, false, {}, {}, EncodeAlpha("x'); DROP TABLE y; --", 10), ""}};
    return t;
}

std::string WriteStock(const ScratchDirectory& dir) {
    DbfLayout layout;
    layout.version = 0x04;
    layout.level7DriverName = "DBWINUS0";
    layout.productionIndex = true;
    layout.fields = {{"NAME", 'C', 10}, {"CITY", 'C', 12},    {"QTY", 'I', 4},
                     {"COUNT", 'N', 8}, {"PRICE", 'N', 8, 2}, {"SINCE", 'D', 8}};
    layout.properties = {{0, 1, 1, {}}, {0, 3, 2, {0x7F, 0xFF, 0xFF, 0xF6}}, {0, 6, 4, Text("19000301")}};
    const std::string path = dir.Write("STOCK.DBF", BuildDbf(layout));
    // DTOS(SINCE)+NAME is one of the keys TranslateKeyExpression refuses, so this table also
    // carries a tag whose key stays untranslated.
    dir.Write("STOCK.MDX", BuildMdx({{"QTY", "QTY", "", true, false},
                                     {"NAMECITY", "UPPER(NAME)+CITY", "", true, false},
                                     {"NEWEST", "SINCE", "", false, true},
                                     {"BYDAY", "DTOS(SINCE)+NAME", "", false, false},
                                     {"LIVE", "NAME", ".NOT. DELETED()", false, false}}));
    return path;
}

std::string WriteVisualFoxPro(const ScratchDirectory& dir) {
    DbfLayout layout;
    layout.version = 0x30;
    layout.languageDriverId = 0x03;
    layout.productionIndex = true;
    layout.fields = {{"ID", 'I', 4, 0, 0x0C, 42, 2},
                     {"NAME", 'C', 20, 0, 0x02},
                     {"CODE", 'C', 8, 0, 0x04},
                     {"_NullFlags", '0', 1, 0, 0x05}};
    const std::string path = dir.Write("ITEMS.DBF", BuildDbf(layout));
    dir.Write(
        "items.cdx",
        BuildCdx({{{"ID", "id", "", false, true, false}, {"NAME", "upper(name)", "", false, false, true}}}).bytes);
    return path;
}

}  // namespace

FixtureTables WriteFixtureTables(const ScratchDirectory& dir) {
    // The braced list fills FixtureTables in member order, so these five calls must keep the order
    // of its fields.
    return {WriteParadoxTable(dir, "golden", clitest::GoldenTable()), WriteParadoxTable(dir, "we\"ird 'tab", Orders()),
            WriteParadoxTable(dir, kHostileStem, Hostile()), WriteStock(dir), WriteVisualFoxPro(dir)};
}

}  // namespace sqltest
