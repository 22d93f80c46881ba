// Every compound index (.CDX) of the corpus read by our reader and by DBD::XBase, an independent one: the same
// tags in the same order, with the same key and FOR expressions.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "dbase_test_helpers.h"
#include "engine/ascii_case.h"
#include "engine/dbase/cdx_index.h"
#include "engine/file_source.h"
#include "engine/folder_listings.h"
#include "engine/table_files.h"
#include "program_output.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(QUARVEL_CORPUS_DIR) / "dbase";

std::vector<fs::path> CorpusFiles(const std::string& extension) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus))
        if (entry.is_regular_file() && AsciiUpper(entry.path().extension().string()) == extension)
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string DbdXbaseListing(const fs::path& file) {
    const auto listing = testsupport::ProgramOutput({"perl", QUARVEL_DBD_XBASE_CDX_TAGS, file.string()});
    EXPECT_TRUE(listing) << "DBD::XBase could not list the tags (scripts/setup-deps installs libdbd-xbase-perl)";
    return listing.value_or("");
}

// "name<TAB>key<TAB>for" per tag, as the independent reader prints them.
std::string Listing(const std::vector<dbase::CdxTag>& tags) {
    std::ostringstream out;
    for (const auto& tag : tags) out << tag.name << '\t' << tag.keyExpression << '\t' << tag.forCondition << '\n';
    return out.str();
}

TEST(CdxCorpus, TagsAgreeWithDbdXbase) {
    if (!fs::exists(kCorpus)) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    const auto files = CorpusFiles(".CDX");
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto source = OpenFileSource(file.string());
        ASSERT_TRUE(source) << source.defect();
        const auto ours = dbase::ParseCdx(**source);
        ASSERT_TRUE(ours) << ours.defect();
        EXPECT_FALSE(ours->empty());
        EXPECT_EQ(Listing(*ours), DbdXbaseListing(file));
    }
}

// The table's description gives each tag as an index: a key that is one field names that field (in the
// table's spelling), any other key is an expression.
std::string Listing(const TableDescription& table) {
    std::ostringstream out;
    for (const auto& index : table.indexes) {
        std::string key = index.expression;
        if (key.empty()) key = AsciiLower(index.fields);
        out << index.name << '\t' << key << '\t' << index.filter << '\n';
    }
    return out.str();
}

TEST(CdxCorpus, TablesDescribeTheTagsDbdXbaseLists) {
    if (!fs::exists(kCorpus)) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    int tablesWithIndex = 0;
    for (const fs::path& table : CorpusFiles(".DBF")) {
        FolderListings folders;
        const auto index = TableFiles(table.string(), folders).Companion(".CDX");
        if (!index) continue;
        SCOPED_TRACE(table.string());
        const auto described = dbasetest::ReadTable(table.string());
        EXPECT_FALSE(dbasetest::AnyWarningContains(described, ".CDX"));
        EXPECT_EQ(AsciiLower(Listing(described)), AsciiLower(DbdXbaseListing(*index)));
        ++tablesWithIndex;
    }
    EXPECT_GT(tablesWithIndex, 0);
}

}  // namespace
