// The real Paradox files of the corpus, checked against what its README says each file shows.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>

#include "engine/errors.h"
#include "engine/file_source.h"
#include "engine/paradox/header.h"
#include "paradox_test_helpers.h"

namespace {

namespace fs = std::filesystem;
using paradoxtest::FieldLetters;
using paradoxtest::OpenTable;

const fs::path kCorpus = fs::path(QUARVEL_CORPUS_DIR) / "paradox";
constexpr const char* kCorpusPassword = "123";

struct ReadmeRow {
    std::string file;  // relative to the corpus folder
    std::string what;
};

std::vector<ReadmeRow> ReadmeRows() {
    std::ifstream in(kCorpus / "README.md");
    std::vector<ReadmeRow> rows;
    const std::regex row(R"(^\| ([^ |]+) \| [^|]+ \| \d+ \| (.*) \|$)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, row)) rows.push_back({m[1], m[2]});
    return rows;
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The table file beside an index or validity file, matched without regard to case.
std::optional<fs::path> TableBeside(const fs::path& file) {
    for (const auto& entry : fs::directory_iterator(file.parent_path()))
        if (Lower(entry.path().stem().string()) == Lower(file.stem().string()) &&
            Lower(entry.path().extension().string()) == ".db")
            return entry.path();
    return std::nullopt;
}

class ParadoxCorpus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kCorpus / "README.md")) GTEST_SKIP() << "no Paradox corpus at " << kCorpus;
        rows = ReadmeRows();
        ASSERT_FALSE(rows.empty());
    }
    std::vector<ReadmeRow> rows;
};

TEST_F(ParadoxCorpus, EveryTableShowsWhatTheReadmeSays) {
    const std::regex tableRow(
        R"(v[0-9.x]+ \(id (\d+)\), (keyed|unkeyed) \.DB table, (\d+) fields \[([^\]]*)\], (\d+) keys, (\d+) recs, block (\d+)K(?:, sort (\w+))?(, ENCRYPTED)?(, EMPTY)?)");
    int checked = 0;
    for (const auto& row : rows) {
        std::smatch m;
        if (!std::regex_match(row.what, m, tableRow)) continue;
        SCOPED_TRACE(row.file);
        const std::string path = (kCorpus / row.file).string();
        const bool encrypted = m[9].matched;
        const auto table = OpenTable(path, encrypted ? kCorpusPassword : "");

        const auto file = engine::OpenFileSource(path);
        ASSERT_TRUE(file) << file.defect();
        const auto header = engine::paradox::ReadHeader(**file);
        ASSERT_TRUE(header) << header.defect();
        EXPECT_EQ(header->versionId, std::stoi(m[1]));
        std::string letters;
        std::vector<engine::FieldDescriptor> descriptors;
        ASSERT_EQ(engine::GetFieldDescriptors(*table, descriptors), engine::kEngineOk);
        for (const auto& d : descriptors) letters += (letters.empty() ? "" : ",") + FieldLetters(d);
        EXPECT_EQ(letters, m[4].str());
        EXPECT_EQ(descriptors.size(), std::stoul(m[3]));
        EXPECT_EQ(table->Fields().size(), descriptors.size());

        const auto keys = std::count_if(table->Fields().begin(), table->Fields().end(),
                                        [](const engine::Field& f) { return f.isKeyField; });
        EXPECT_EQ(keys, std::stol(m[5]));
        EXPECT_EQ(m[2] == "keyed", keys > 0);
        EXPECT_EQ(table->RecordCount(), std::stoul(m[6]));

        engine::TableProperties properties;
        ASSERT_EQ(engine::GetTableProperties(*table, properties), engine::kEngineOk);
        EXPECT_EQ(properties.tableType, "PARADOX");
        EXPECT_EQ(properties.blockSizeKB, std::stoi(m[7]));
        EXPECT_EQ(properties.passwordCount, encrypted ? 1 : 0);
        engine::LanguageDriverInfo driver;
        if (m[8].matched) {
            ASSERT_EQ(engine::GetLanguageDriver(*table, driver), engine::kEngineOk);
            EXPECT_EQ(driver.name, m[8].str());
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST_F(ParadoxCorpus, ProtectedTablesOpenOnlyWithTheirPassword) {
    int checked = 0;
    for (const auto& row : rows) {
        if (row.what.find("ENCRYPTED") == std::string::npos) continue;
        SCOPED_TRACE(row.file);
        const std::string path = (kCorpus / row.file).string();
        const std::string fileName = fs::path(path).filename().string();
        for (const std::string wrong : {"", "124", "1234", "12"}) {
            try {
                OpenTable(path, wrong);
                ADD_FAILURE() << "opened with password '" << wrong << "'";
            } catch (const engine::EDatabaseError& error) {
                EXPECT_NE(std::string(error.what()).find(fileName), std::string::npos) << error.what();
            }
        }
        EXPECT_NO_THROW(OpenTable(path, kCorpusPassword));
        ++checked;
    }
    EXPECT_EQ(checked, 3);
}

TEST_F(ParadoxCorpus, SecondaryIndexesAreListedWithTheirKind) {
    const std::regex index(
        R"(v[0-9.x]+ \(id \d+\), secondary index \.(Xnn|XGn) \((maintained|non-maintained)\), index name '([^']*)', \d+ fields)");
    int checked = 0;
    for (const auto& row : rows) {
        std::smatch m;
        if (!std::regex_match(row.what, m, index)) continue;
        const fs::path file = kCorpus / row.file;
        const auto tablePath = TableBeside(file);
        if (!tablePath) continue;  // an index whose table is not in the corpus
        SCOPED_TRACE(row.file);
        const auto table = OpenTable(tablePath->string());
        std::string name = m[3];
        if (m[1] == "Xnn") {
            // An unnamed index goes by the name of its field, whose number the extension gives in hex.
            const int fieldNumber = std::stoi(file.extension().string().substr(2), nullptr, 16);
            name = table->Fields().at(static_cast<std::size_t>(fieldNumber - 1)).FieldName;
        }
        const auto& defs = table->IndexDefs();
        const auto found = std::find_if(defs.begin(), defs.end(), [&](const auto& d) { return d.name == name; });
        ASSERT_NE(found, defs.end()) << "no index named " << name;
        EXPECT_EQ(found->maintained, m[2] == "maintained");
        EXPECT_EQ(found->options & engine::kIndexPrimary, 0u);
        ++checked;
    }
    EXPECT_GT(checked, 10);
}

TEST_F(ParadoxCorpus, PrimaryIndexesBelongToTheirTables) {
    const std::regex primary(R"(v[0-9.x]+ \(id \d+\), primary index \.PX, (\d+) key field\(s\))");
    int checked = 0;
    for (const auto& row : rows) {
        std::smatch m;
        if (!std::regex_match(row.what, m, primary)) continue;
        const auto tablePath = TableBeside(kCorpus / row.file);
        if (!tablePath) continue;
        SCOPED_TRACE(row.file);
        const auto table = OpenTable(tablePath->string());
        ASSERT_FALSE(table->IndexDefs().empty());
        const auto& def = table->IndexDefs().front();
        EXPECT_EQ(def.options, engine::kIndexPrimary | engine::kIndexUnique);
        EXPECT_EQ(std::count(def.fields.begin(), def.fields.end(), ';') + 1, std::stol(m[1]));
        ++checked;
    }
    EXPECT_GE(checked, 30);
}

TEST_F(ParadoxCorpus, TablesReadWithoutWarningsButWhereACompanionIsMissing) {
    // The corpus lacks STATES.PX of the keyed STATES.DB, and teverett's copy of CUSTOMER lacks CUSTOMER.Y06.
    const std::map<std::string, std::string> expected = {
        {"leonhad_paradoxdriver/src/test/resources/areas/STATES.DB",
         "STATES.DB: the primary index file (.PX) is missing"},
        {"teverett_paradoxReader/src/test/resources/examples/CUSTOMER.DB",
         "CUSTOMER.X06: its tree file (.Y06) is missing"},
    };
    int checked = 0;
    for (const auto& row : rows) {
        if (row.what.find(".DB table") == std::string::npos) continue;
        SCOPED_TRACE(row.file);
        const bool encrypted = row.what.find("ENCRYPTED") != std::string::npos;
        const auto table = OpenTable((kCorpus / row.file).string(), encrypted ? kCorpusPassword : "");
        const auto warning = expected.find(row.file);
        if (warning == expected.end()) {
            EXPECT_TRUE(table->Warnings().empty()) << table->Warnings().front();
        } else {
            ASSERT_EQ(table->Warnings().size(), 1u);
            EXPECT_EQ(table->Warnings().front().Text(), warning->second);
        }
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

TEST_F(ParadoxCorpus, ValidityChecksOfTheReadmeExamples) {
    const std::string base = (kCorpus / "leonhad_paradoxdriver/src/test/resources").string();
    // logical.val: BOOL required, default True.
    auto logical = OpenTable(base + "/fields/logical.db");
    engine::ValidityCheck check;
    ASSERT_EQ(engine::GetValidityCheck(*logical, 1, check), engine::kEngineOk);
    EXPECT_EQ(check.fieldNumber, 1);
    EXPECT_TRUE(check.required);
    EXPECT_TRUE(check.hasDefault);
    EXPECT_EQ(check.defaultValue[0], 1);
    EXPECT_FALSE(check.hasMinimum);
    EXPECT_NE(engine::GetValidityCheck(*logical, 2, check), engine::kEngineOk);

    // C.VAL: C and A required.
    auto c = OpenTable(base + "/joins/C.DB");
    engine::TableProperties properties;
    engine::GetTableProperties(*c, properties);
    std::vector<int> required;
    for (int k = 1; k <= properties.validityCheckCount; ++k) {
        ASSERT_EQ(engine::GetValidityCheck(*c, k, check), engine::kEngineOk);
        if (check.required) required.push_back(check.fieldNumber);
    }
    EXPECT_EQ(required, (std::vector<int>{1, 2}));
}

TEST_F(ParadoxCorpus, DescendingCaseInsensitiveIndexOfIndexedDb) {
    const auto table = OpenTable((kCorpus / "leonhad_paradoxdriver/src/test/resources/joins/indexed.db").string());
    ASSERT_EQ(table->IndexDefs().size(), 1u);
    const auto& def = table->IndexDefs().front();
    EXPECT_EQ(def.name, "Descending");
    EXPECT_EQ(def.fields, "Indexed");
    EXPECT_TRUE(def.options & engine::kIndexDescending);
    EXPECT_FALSE(def.maintained);
}

TEST_F(ParadoxCorpus, CodePagesOfTheLanguageDrivers) {
    const std::string base = (kCorpus / "leonhad_paradoxdriver/src/test/resources").string();
    const std::vector<std::pair<std::string, engine::LanguageDriverInfo>> cases = {
        {"/db/GENERAL.DB", {"china", 936}},      {"/db/ROMAN8.db", {"BLROM800", 0}},
        {"/fields/time.db", {"DBWINWE0", 1252}}, {"/db/AREACODES.DB", {"DBWINUS0", 1252}},
        {"/areas/AREACODE.DB", {"ascii", 850}},  // 3.0: only the sort order byte names the driver
    };
    for (const auto& [file, expected] : cases) {
        SCOPED_TRACE(file);
        engine::LanguageDriverInfo driver;
        ASSERT_EQ(engine::GetLanguageDriver(*OpenTable(base + file), driver), engine::kEngineOk);
        EXPECT_EQ(driver.name, expected.name);
        EXPECT_EQ(driver.codePage, expected.codePage);
    }
}

}  // namespace
