// The field flags of every Visual FoxPro table of the corpus as our reader and python3-dbf, an independent one,
// read them: nullable, binary, and an auto-increment's next value beside the largest value stored.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "dbase_test_helpers.h"
#include "engine/ascii_case.h"
#include "engine/dbase/dbf_header.h"
#include "engine/file_source.h"
#include "program_output.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(QUARVEL_CORPUS_DIR) / "dbase";

struct TheirField {
    std::string name;
    char type = 0;
    bool nullable = false;
    bool binary = false;
    std::string largest;  // integer fields: the largest value stored, if any
};

std::vector<std::uint8_t> Prefix(const std::string& path, std::size_t count) {
    const auto file = OpenFileSource(path);
    return file ? (*file)->ReadAt(0, count) : std::vector<std::uint8_t>{};
}

std::vector<std::string> VisualFoxProTables() {
    std::vector<std::string> tables;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus)) {
        if (!entry.is_regular_file() || AsciiUpper(entry.path().extension().string()) != ".DBF") continue;
        const auto head = Prefix(entry.path().string(), 1);
        if (!head.empty() && dbase::IsVisualFoxPro(head[0])) tables.push_back(entry.path().string());
    }
    std::sort(tables.begin(), tables.end());
    return tables;
}

// Fields by table, from the listing; a table python3-dbf cannot open has no entry.
std::map<std::string, std::vector<TheirField>> PythonDbfFields(const std::vector<std::string>& tables) {
    std::vector<std::string> command = {QUARVEL_PYTHON_DBF_FIELD_FLAGS};
    command.insert(command.end(), tables.begin(), tables.end());
    const auto listing = testsupport::ProgramOutput(command);
    EXPECT_TRUE(listing) << "python3-dbf could not list the fields (scripts/setup-deps installs python3-dbf)";
    std::map<std::string, std::vector<TheirField>> fields;
    std::istringstream lines(listing.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(cell);
        if (columns.size() == 2) continue;  // unreadable to python3-dbf
        columns.resize(6);
        fields[columns[0]].push_back({columns[1], columns[2].empty() ? '\0' : columns[2][0], columns[3] == "null",
                                      columns[4] == "binary", columns[5]});
    }
    return fields;
}

// The positions of the fields python3-dbf lists: all but the hidden system columns.
std::vector<std::size_t> UserFields(const std::string& path) {
    const auto header = dbase::ParseDbfHeader(Prefix(path, 0x10000));
    EXPECT_TRUE(header) << header.defect();
    std::vector<std::size_t> positions;
    if (!header) return positions;
    for (std::size_t i = 0; i < header->fields.size(); ++i)
        if (!header->fields[i].systemColumn) positions.push_back(i);
    return positions;
}

TEST(FoxProFieldsCorpus, FlagsAgreeWithPythonDbf) {
    if (!fs::exists(kCorpus)) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    const auto tables = VisualFoxProTables();
    const auto theirs = PythonDbfFields(tables);
    ASSERT_GT(theirs.size(), tables.size() / 2);
    int autoIncrementsChecked = 0;
    for (const auto& [path, fields] : theirs) {
        SCOPED_TRACE(path);
        const auto table = dbasetest::ReadTable(path);
        ASSERT_EQ(table.fieldFlags.size(), table.fieldNames.size());
        // By position: names of tables in other code pages are decoded differently.
        const auto positions = UserFields(path);
        ASSERT_EQ(positions.size(), fields.size());
        for (std::size_t j = 0; j < fields.size(); ++j) {
            const TheirField& field = fields[j];
            SCOPED_TRACE(field.name);
            const FieldFlags& ours = table.fieldFlags[positions[j]];
            EXPECT_EQ(ours.nullable, field.nullable);
            // python3-dbf tells binary of every type; only text can be translated, so only text is compared.
            const bool text = field.type == 'C' || field.type == 'M' || field.type == 'V';
            EXPECT_EQ(ours.binary, text && field.binary);
            if (ours.autoIncrement && !field.largest.empty()) {
                EXPECT_EQ(ours.nextValue, std::stoul(field.largest) + ours.step);
                ++autoIncrementsChecked;
            }
        }
    }
    EXPECT_GT(autoIncrementsChecked, 0);
}

}  // namespace
