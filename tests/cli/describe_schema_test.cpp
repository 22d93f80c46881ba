// The JSON of --describe against the schema shipped in docs/, checked by python3-jsonschema: the output of every
// corpus table and of fixtures that show every kind of value, and broken copies that the schema must refuse.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <sstream>

#include "cli/command_line.h"
#include "cli/describe_command.h"
#include "dbase_fixture_writer.h"
#include "describe_fixture.h"
#include "program_output.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDirectory;

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string DescribeJson(cli::DescribeOptions options) {
    options.format = cli::DescribeFormat::Json;
    std::ostringstream out, err;
    cli::RunDescribe(options, out, err, {});
    return out.str();
}

// What the checker says of the file: one line per place that breaks the schema, nothing when it validates.
std::string SchemaViolations(const std::string& jsonFile) {
    const auto said = testsupport::ProgramOutput({QUARVEL_CHECK_DESCRIBE_SCHEMA, QUARVEL_DESCRIBE_SCHEMA, jsonFile});
    EXPECT_TRUE(said) << "the schema check did not run (scripts/setup-deps installs python3-jsonschema)";
    return said.value_or("no check");
}

// A table of every Paradox field kind, a Visual FoxPro table with every field flag, and a file that is no table;
// the last two again under Latin-1 names, which the output shows escaped.
std::string FixturesJson(const ScratchDirectory& dir) {
    testsupport::DbfLayout vfp;
    vfp.version = 0x31;
    vfp.databaseContainer = "shop.dbc";
    vfp.fields = {{"ID", 'I', 4, 0, 0x0C, 42, 2},
                  {"NAME", 'C', 20, 0, 0x02},
                  {"CODE", 'C', 8, 0, 0x04},
                  {"PRICE", 'N', 8, 2},
                  {"_NullFlags", '0', 1, 0, 0x05}};
    const std::string latin1Table = std::string("K\xFC") + "che.dbf";
    const std::string latin1Broken = std::string("Gr\xFC") + "n.db";
    cli::DescribeOptions options;
    options.tables = {testsupport::WriteParadoxTable(dir, "golden", clitest::GoldenTable()),
                      dir.Write("ITEMS.DBF", testsupport::BuildDbf(vfp)),
                      dir.Write("broken.db", std::vector<std::uint8_t>(100, 0xFF)),
                      dir.Write(latin1Table, testsupport::BuildDbf(vfp)),
                      dir.Write(latin1Broken, std::vector<std::uint8_t>(100, 0xFF))};
    return DescribeJson(options);
}

TEST(DescribeSchema, EveryCorpusTableValidates) {
    const fs::path corpus(QUARVEL_CORPUS_DIR);
    if (!fs::exists(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
    ScratchDirectory dir;
    cli::DescribeOptions options;
    for (const auto& entry : fs::recursive_directory_iterator(corpus)) {
        std::string extension = entry.path().extension().string();
        std::transform(extension.begin(), extension.end(), extension.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        if (entry.is_regular_file() && (extension == ".DB" || extension == ".DBF"))
            options.tables.push_back(entry.path().string());
    }
    ASSERT_GT(options.tables.size(), 200u);
    options.passwordFile = dir.Write("passwords.txt", Bytes("123\n"));  // the corpus README's password
    const std::string json = DescribeJson(options);
    EXPECT_EQ(SchemaViolations(dir.Write("corpus.json", Bytes(json))), "");
}

TEST(DescribeSchema, FixturesOfEveryKindValidate) {
    ScratchDirectory dir;
    const std::string json = FixturesJson(dir);
    ASSERT_NE(json.find("\"autoIncrement\": {\"next\": 42"), std::string::npos) << json;
    ASSERT_NE(json.find("\"error\": "), std::string::npos) << json;
    ASSERT_NE(json.find("\"fileNameEscaped\": true"), std::string::npos) << json;
    EXPECT_EQ(SchemaViolations(dir.Write("fixtures.json", Bytes(json))), "");
}

// Each change breaks one promise of the schema; the check must name the place.
TEST(DescribeSchema, RefusesOutputThatBreaksIt) {
    struct Case {
        const char* label;
        const char* from;
        const char* to;
        const char* place;  // JSON pointer the violation is reported at
    };
    const std::vector<Case> cases = {
        {"another schema version", "\"schemaVersion\": 2", "\"schemaVersion\": 3", "/0/schemaVersion"},
        {"a date not in ISO form", "\"lastUpdate\": \"2020-06-18\"", "\"lastUpdate\": \"18.06.2020\"", "/0/lastUpdate"},
        {"a number for a type", "\"nativeType\": \"autoinc\"", "\"nativeType\": 22", "/0/fields/0/nativeType"},
        {"a key nobody documented", "\"formatVersion\": ", "\"format\": \"x\", \"formatVersion\": ", "/0"},
        {"a missing key", "\"width\": 30, ", "", "/0/fields/1"},
        {"an auto-increment without step", ", \"step\": 2}", "}", "/1/fields/0/autoIncrement"},
        {"an error with more than its file", "\"error\": ", "\"tableType\": \"PARADOX\", \"error\": ", "/2"},
    };
    ScratchDirectory dir;
    const std::string json = FixturesJson(dir);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        std::string broken = json;
        const auto at = broken.find(c.from);
        ASSERT_NE(at, std::string::npos) << c.from;
        broken.replace(at, std::string(c.from).size(), c.to);
        const std::string file = dir.Write("broken.json", Bytes(broken));
        EXPECT_NE(SchemaViolations(file).find(file + ": " + c.place + ": "), std::string::npos) << broken;
    }
}

}  // namespace
