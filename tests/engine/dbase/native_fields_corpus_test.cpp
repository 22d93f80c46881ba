// The type letter, width and decimals of every field of the corpus tables as our reader and DBD::XBase, an
// independent one, read them.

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

// DBD::XBase reads the 32-byte descriptors of dBASE III to 5 and FoxPro only, not those of level 7.
bool HasShortDescriptors(const std::string& path) {
    const auto file = OpenFileSource(path);
    const auto head = file ? (*file)->ReadAt(0, 1) : std::vector<std::uint8_t>{};
    if (head.empty()) return false;
    const auto flavor = dbase::FlavorOfVersion(head[0]);
    return flavor == dbase::DbfFlavor::Dbase || flavor == dbase::DbfFlavor::FoxPro;
}

std::vector<std::string> Tables() {
    std::vector<std::string> tables;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus))
        if (entry.is_regular_file() && AsciiUpper(entry.path().extension().string()) == ".DBF" &&
            HasShortDescriptors(entry.path().string()))
            tables.push_back(entry.path().string());
    std::sort(tables.begin(), tables.end());
    return tables;
}

// "letter width decimals" per field and table; a table DBD::XBase cannot open has no entry.
std::map<std::string, std::vector<std::string>> DbdXbaseFields(const std::vector<std::string>& tables) {
    std::vector<std::string> command = {"perl", QUARVEL_DBD_XBASE_FIELDS};
    command.insert(command.end(), tables.begin(), tables.end());
    const auto listing = testsupport::ProgramOutput(command);
    EXPECT_TRUE(listing) << "DBD::XBase could not list the fields (scripts/setup-deps installs libdbd-xbase-perl)";
    std::map<std::string, std::vector<std::string>> fields;
    std::istringstream lines(listing.value_or(""));
    for (std::string line; std::getline(lines, line);) {
        std::vector<std::string> columns;
        std::istringstream cells(line);
        for (std::string cell; std::getline(cells, cell, '\t');) columns.push_back(cell);
        if (columns.size() != 4) continue;  // unreadable to DBD::XBase
        fields[columns[0]].push_back(columns[1] + " " + columns[2] + " " + columns[3]);
    }
    return fields;
}

// Decimals that a type does not keep are 0 to DBD::XBase.
std::vector<std::string> OurFields(const std::string& table) {
    std::vector<std::string> fields;
    for (const NativeField& field : dbasetest::ReadTable(table).nativeFields)
        fields.push_back(field.type + " " + std::to_string(field.width.value_or(0)) + " " +
                         std::to_string(field.decimals.value_or(0)));
    return fields;
}

TEST(NativeFieldsCorpus, LettersWidthsAndDecimalsAgreeWithDbdXbase) {
    if (!fs::exists(kCorpus)) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    const auto theirs = DbdXbaseFields(Tables());
    ASSERT_GT(theirs.size(), 100u);
    for (const auto& [table, fields] : theirs) {
        SCOPED_TRACE(table);
        EXPECT_EQ(OurFields(table), fields);
    }
}

}  // namespace
