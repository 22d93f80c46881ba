// Every file of the dBASE corpus read as its README says it reads: tables, production indexes, memo files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "dbase_test_helpers.h"
#include "engine/dbase/dbf_header.h"
#include "engine/dbase/mdx_index.h"
#include "engine/dbase/memo_file.h"
#include "engine/errors.h"
#include "engine/file_source.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(QUARVEL_CORPUS_DIR) / "dbase";
// What the engine reads of a file to learn its kind.
constexpr std::size_t kProbeSize = 128;

struct Row {
    std::string file;   // relative to the corpus folder
    std::string shows;  // the README's "what it shows"
};

// The README's table rows: a file in backticks first, what an independent parser saw last.
std::vector<Row> ReadmeRows() {
    std::ifstream in(kCorpus / "README.md");
    std::vector<Row> rows;
    std::string line;
    static const std::regex row(R"(^\| `([^`]+)` \|.*\| ([^|]+) \|$)");
    std::smatch m;
    while (std::getline(in, line)) {
        if (std::regex_match(line, m, row)) rows.push_back({m[1], m[2]});
    }
    return rows;
}

std::vector<Row> RowsStartingWith(const std::string& prefix) {
    std::vector<Row> out;
    for (auto& r : ReadmeRows())
        if (r.shows.rfind(prefix, 0) == 0) out.push_back(r);
    return out;
}

std::vector<std::uint8_t> Prefix(const fs::path& path, std::size_t count) {
    const auto file = OpenFileSource(path.string());
    return file ? (*file)->ReadAt(0, count) : std::vector<std::uint8_t>();
}

class DbaseCorpus : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!fs::exists(kCorpus / "README.md")) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    }
};

TEST_F(DbaseCorpus, TablesAgreeWithTheReadme) {
    static const std::regex shows(
        R"re(ver 0x([0-9A-F]{2}), (\d+) recs, (\d+) fields, types ([^,]+), LDID 0x([0-9A-F]{2})(, LD "([^"]*)")?(, field props std (\d+)/custom \d+)?(, MDX/CDX flag (\d+))?(, ODD: .*)?)re");
    const auto rows = RowsStartingWith("ver ");
    ASSERT_GT(rows.size(), 100u);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file + ": " + row.shows);
        std::smatch m;
        ASSERT_TRUE(std::regex_match(row.shows, m, shows));
        const int version = std::stoi(m[1], nullptr, 16);
        const fs::path path = kCorpus / row.file;
        EXPECT_TRUE(dbase::LooksLikeDbaseTable(Prefix(path, kProbeSize)));
        if (version == 0x02) {
            EXPECT_THROW(dbasetest::ReadTable(path.string()), EDatabaseError);
            continue;
        }
        const auto table = dbasetest::ReadTable(path.string());
        EXPECT_EQ(table.recordCount, std::stoul(m[2]));
        EXPECT_EQ(table.descriptors.size(), std::stoul(m[3]));
        EXPECT_EQ(table.fieldNames.size(), table.descriptors.size());

        const auto header = dbase::ParseDbfHeader(Prefix(path, 0x10000));
        ASSERT_TRUE(header) << header.defect();
        std::set<char> letters;
        for (const auto& f : header->fields) letters.insert(f.type);
        const std::string types = m[4];
        EXPECT_EQ(std::string(letters.begin(), letters.end()), types == "-" ? "" : types);
        EXPECT_EQ(header->languageDriverId, std::stoi(m[5], nullptr, 16));
        if (m[7].matched) {
            EXPECT_EQ(table.languageDriver.name, m[7].str());
        }
        if (m[9].matched) {
            EXPECT_EQ(table.validityChecks.empty(), m[9] == "0");
        }
        EXPECT_EQ(header->hasProductionIndex, m[11].matched && (std::stoi(m[11]) & 1) != 0);
        if (m[12].matched || types == "-") {
            EXPECT_FALSE(table.warnings.empty());
        }

        const bool foxPro = version == 0x30 || version == 0x31 || version == 0x32 || version == 0xF5 || version == 0xFB;
        EXPECT_EQ(table.properties.tableType, foxPro ? "FOXPRO" : "DBASE");
        EXPECT_EQ(table.properties.physicalRecordSize, header->recordLength);
    }
}

TEST_F(DbaseCorpus, ProbeLeavesOtherFilesAlone) {
    int checked = 0;
    for (const Row& row : ReadmeRows()) {
        if (row.shows.rfind("ver ", 0) == 0) continue;
        // These memo files keep a copy of their table's header in their first block: only opening tells.
        if (row.file.find("/cars/cars.DBT") != std::string::npos) continue;
        SCOPED_TRACE(row.file);
        EXPECT_FALSE(dbase::LooksLikeDbaseTable(Prefix(kCorpus / row.file, kProbeSize)));
        ++checked;
    }
    EXPECT_GT(checked, 50);
}

// Every table cut short at the places that matter opens, or fails with a database error: never anything worse.
TEST_F(DbaseCorpus, TruncatedTablesFailCleanly) {
    testsupport::ScratchDirectory dir;
    for (const Row& row : RowsStartingWith("ver ")) {
        const auto bytes = Prefix(kCorpus / row.file, 0x10000);
        const std::size_t headerLength = bytes.size() >= 10 ? std::size_t{bytes[8]} | std::size_t{bytes[9]} << 8 : 0;
        for (std::size_t cut : {std::size_t{0}, std::size_t{31}, std::size_t{32}, std::size_t{67}, headerLength / 2,
                                headerLength - 1, headerLength, headerLength + 1}) {
            if (cut > bytes.size()) continue;
            SCOPED_TRACE(row.file + " cut at " + std::to_string(cut));
            const std::string path =
                dir.Write("CUT.DBF", std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + static_cast<long>(cut)));
            try {
                dbasetest::ReadTable(path);
            } catch (const EDatabaseError& error) {
                EXPECT_EQ(std::string(error.what()).rfind("CUT.DBF: ", 0), 0u) << error.what();
            }
        }
    }
}

TEST_F(DbaseCorpus, ShortFilesFailWithAClearError) {
    const auto rows = RowsStartingWith("file shorter than 32 bytes");
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        try {
            dbasetest::ReadTable((kCorpus / row.file).string());
            ADD_FAILURE() << "no error";
        } catch (const EDatabaseError& error) {
            EXPECT_NE(std::string(error.what()).find("shorter than the 32-byte table header"), std::string::npos);
        }
    }
}

std::string Trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// "MDX, 2 tag(s): CUSTNO[CUSTNO U], NAME[UPPER(LNAME)+UPPER(FNAME)]": U unique, D descending, FOR a condition.
std::string Summary(const std::vector<dbase::MdxTag>& tags) {
    std::ostringstream out;
    out << "MDX, " << tags.size() << " tag(s): ";
    for (std::size_t i = 0; i < tags.size(); ++i) {
        const auto& t = tags[i];
        out << (i ? ", " : "") << t.name << '[' << t.keyExpression << (t.unique ? " U" : "")
            << (t.descending ? " D" : "") << (t.forCondition.empty() ? "" : " FOR") << ']';
    }
    return out.str();
}

TEST_F(DbaseCorpus, ProductionIndexesAgreeWithTheReadme) {
    const auto rows = RowsStartingWith("MDX, ");
    ASSERT_FALSE(rows.empty());
    for (const Row& row : rows) {
        SCOPED_TRACE(row.file);
        const std::string path = (kCorpus / row.file).string();
        const auto file = OpenFileSource(path);
        ASSERT_TRUE(file) << file.defect();
        const auto tags = dbase::ParseMdx(**file);
        ASSERT_TRUE(tags) << tags.defect();
        EXPECT_EQ(Trimmed(Summary(*tags)), Trimmed(row.shows));
    }
}

TEST_F(DbaseCorpus, MemoBlockSizesAgreeWithTheReadme) {
    static const std::regex shows(R"((dBASE III DBT|dBASE IV/5/7 DBT|FoxPro FPT).*, block (\d+))");
    // The README read bytes 20-21 alone. JxBase's files leave them zero and keep 512 in bytes 4-7, and their
    // first memo starts at byte 512 (dbase_memo_test compares every memo file with DBD::XBase).
    const std::map<std::string, unsigned long> corrected = {{"jferard_JxBase/111.dbt", 512},
                                                            {"jferard_JxBase/112.dbt", 512}};
    int checked = 0;
    for (const Row& row : ReadmeRows()) {
        std::smatch m;
        if (!std::regex_match(row.shows, m, shows)) continue;
        SCOPED_TRACE(row.file);
        const auto kind = m[1] == "FoxPro FPT"      ? dbase::MemoFileKind::FoxPro
                          : m[1] == "dBASE III DBT" ? dbase::MemoFileKind::DbaseIII
                                                    : dbase::MemoFileKind::DbaseIV;
        const auto blockSize = dbase::MemoBlockSize(Prefix(kCorpus / row.file, dbase::kMemoHeaderBytes), kind);
        ASSERT_TRUE(blockSize) << blockSize.defect();
        const auto correction = corrected.find(row.file);
        EXPECT_EQ(*blockSize, correction != corrected.end() ? correction->second : std::stoul(m[2]));
        ++checked;
    }
    EXPECT_GT(checked, 40);
}

// The multi-tag index in full, as the table reports it.
TEST_F(DbaseCorpus, Cust4IndexDefinitionsAndKeyFields) {
    const auto table = dbasetest::ReadTable((kCorpus / "generated/xbase64_4/CUST4.DBF").string());
    ASSERT_EQ(table.indexes.size(), 5u);
    struct Expected {
        const char* name;
        const char* fields;
        const char* expression;
        const char* filter;
        unsigned options;
    };
    const Expected expected[] = {
        {"CUSTNO", "CUSTNO", "", "", kIndexUnique},
        {"NAME", "", "UPPER(LNAME)+UPPER(FNAME)", "", kIndexExpression},
        {"CITY_D", "CITY", "", "", kIndexDescending},
        {"BAL_ACT", "BALANCE", "", "ACTIVE", 0},
        {"SINCE", "SINCE", "", ".NOT. DELETED()", kIndexUnique | kIndexDescending},
    };
    for (std::size_t i = 0; i < 5; ++i) {
        SCOPED_TRACE(expected[i].name);
        const IndexDef& index = table.indexes[i];
        EXPECT_EQ(index.name, expected[i].name);
        EXPECT_EQ(index.fields, expected[i].fields);
        EXPECT_EQ(index.expression, expected[i].expression);
        EXPECT_EQ(index.filter, expected[i].filter);
        EXPECT_EQ(index.options, expected[i].options);
    }
    std::vector<std::string> keyFields;
    for (std::size_t i = 0; i < table.fieldNames.size(); ++i)
        if (table.keyFields[i]) keyFields.push_back(table.fieldNames[i]);
    EXPECT_EQ(keyFields, (std::vector<std::string>{"CUSTNO", "CITY", "BALANCE", "SINCE"}));
    EXPECT_EQ(table.properties.blockSizeKB, 1);
    EXPECT_EQ(table.languageDriver.name, "DB437US0");
}

TEST_F(DbaseCorpus, Level7PropertiesOfTheHandmadeTable) {
    const auto table = dbasetest::ReadTable((kCorpus / "generated/handmade/LEVEL7_PROPS.DBF").string());
    EXPECT_EQ(table.languageDriver.name, "DBWINUS0");
    EXPECT_TRUE(table.warnings.empty()) << table.warnings.front();
    std::vector<std::uint16_t> fieldsWithChecks;
    for (const auto& check : table.validityChecks) fieldsWithChecks.push_back(check.fieldNumber);
    EXPECT_EQ(fieldsWithChecks, (std::vector<std::uint16_t>{1, 2, 3, 4, 5, 7}));
    EXPECT_EQ(table.properties.validityCheckCount, 6);
    EXPECT_TRUE(table.validityChecks[0].required);
    EXPECT_STREQ(reinterpret_cast<const char*>(table.validityChecks[0].defaultValue.data()), "n/a");
}

TEST_F(DbaseCorpus, DamagedTablesOpenWithTheirDefectNamed) {
    struct Damaged {
        const char* file;
        std::size_t fields;
        const char* warning;
    };
    const Damaged cases[] = {
        {"incubus_DBD-XBase/t/rooms.dbf", 2, "0x0A instead of 0x0D"},
        {"albfernandez_javadbf/src/test/resources/bug-77-no-header-record-terminator/"
         "continents-null-header-record-terminator.dbf",
         1, "0x00 instead of 0x0D"},
        {"albfernandez_javadbf/src/test/resources/bug-77-no-header-record-terminator/"
         "continents_no_header_record_terminator.dbf",
         1, "no 0x0D byte"},
        {"infused_dbf/spec/fixtures/polygon.dbf", 0, "no fields"},
        {"infused_dbf/spec/fixtures/dbase_83_missing_memo.dbf", 15, "memo file is missing"},
        {"kbohling_xBaseJ/core/testfiles/test.dbf", 6, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const auto table = dbasetest::ReadTable((kCorpus / c.file).string());
        EXPECT_EQ(table.fieldNames.size(), c.fields);
        if (c.warning) {
            EXPECT_TRUE(dbasetest::AnyWarningContains(table, c.warning));
        }
    }
    try {
        dbasetest::ReadTable((kCorpus / "infused_dbf/spec/fixtures/dbase_02.dbf").string());
        ADD_FAILURE() << "dBASE II table opened";
    } catch (const EDatabaseError& error) {
        EXPECT_STREQ(error.what(), "dbase_02.dbf: dBASE II tables (version byte 0x02) are not supported");
    }
}

}  // namespace
