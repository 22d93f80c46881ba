// Every compound index (.CDX) of the corpus read by our reader and by DBD::XBase, an independent one: the same
// tags in the same order, with the same key and FOR expressions.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "engine/dbase/cdx_index.h"
#include "engine/file_source.h"
#include "program_output.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

const fs::path kCorpus = fs::path(QUARVEL_CORPUS_DIR) / "dbase";

std::vector<fs::path> CorpusCdxFiles() {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        if (entry.is_regular_file() && extension == ".CDX") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// "name<TAB>key<TAB>for" per tag, as the independent reader prints them.
std::string Listing(const std::vector<dbase::CdxTag>& tags) {
    std::ostringstream out;
    for (const auto& tag : tags) out << tag.name << '\t' << tag.keyExpression << '\t' << tag.forCondition << '\n';
    return out.str();
}

TEST(CdxCorpus, TagsAgreeWithDbdXbase) {
    if (!fs::exists(kCorpus)) GTEST_SKIP() << "no dBASE corpus at " << kCorpus;
    const auto files = CorpusCdxFiles();
    ASSERT_FALSE(files.empty());
    for (const fs::path& file : files) {
        SCOPED_TRACE(file.string());
        const auto theirs = testsupport::ProgramOutput({"perl", QUARVEL_DBD_XBASE_CDX_TAGS, file.string()});
        ASSERT_TRUE(theirs) << "DBD::XBase could not list the tags (scripts/setup-deps installs libdbd-xbase-perl)";
        const auto source = OpenFileSource(file.string());
        ASSERT_TRUE(source) << source.defect();
        const auto ours = dbase::ParseCdx(**source);
        ASSERT_TRUE(ours) << ours.defect();
        EXPECT_FALSE(ours->empty());
        EXPECT_EQ(Listing(*ours), *theirs);
    }
}

}  // namespace
