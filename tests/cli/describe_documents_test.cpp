// What one run writes: a single document (one JSON array, one Markdown document) for every file and folder
// given, and Markdown that shows any table text as text.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/describe_command.h"
#include "dbase_fixture_writer.h"
#include "describe_fixture.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

using cli::DescribeFormat;
using testsupport::ScratchDirectory;

struct DescribeRun {
    int status = -1;
    std::string out, err;
};

DescribeRun Describe(const cli::DescribeOptions& options) {
    std::ostringstream out, err;
    DescribeRun run;
    run.status = cli::RunDescribe(options, out, err, {});
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Counts occurrences of part; the search resumes one character past each match.
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++count;
    return count;
}

// The cell borders of a Markdown table row: pipes that no backslash escapes.
std::size_t CellBorders(const std::string& row) {
    std::size_t borders = 0;
    bool escaped = false;
    for (char c : row) {
        if (c == '|' && !escaped) ++borders;
        // A backslash escapes only the next character, so a doubled backslash escapes itself. In
        // a\|b the pipe is not counted, while in C:\\| it is.
        escaped = c == '\\' && !escaped;
    }
    return borders;
}

// No raw HTML, and every row of a table has as many cells as its heading row.
void ExpectTextNeverMarkup(const std::string& markdown) {
    // The output writes < as &lt;, so any < at all means that markup got through.
    EXPECT_EQ(markdown.find('<'), std::string::npos) << markdown;
    std::istringstream lines(markdown);
    std::size_t headingBorders = 0;
    bool inTable = false;
    for (std::string line; std::getline(lines, line);) {
        const bool row = line.starts_with("|");
        // A run of consecutive lines that start with a pipe is one table. Its first line is the
        // heading, and the separator and body rows must match its border count.
        if (row && !inTable) headingBorders = CellBorders(line);
        if (row) {
            EXPECT_EQ(CellBorders(line), headingBorders) << line;
        }
        inTable = row;
    }
}

class DescribeFilesAndFolders : public ::testing::Test {
  protected:
    // The folder holds a dBASE table, a Paradox table and a subfolder with another dBASE table,
    // their extensions in differing case. An empty folder sits beside it, and one table sits at
    // the top on each side.
    void SetUp() override {
        std::filesystem::create_directories(dir.File("folder/sub"));
        std::filesystem::create_directories(dir.File("empty"));
        first = testsupport::WriteParadoxTable(dir, "first", clitest::GoldenTable());
        testsupport::WriteParadoxTable(dir, "folder/b", clitest::GoldenTable());
        testsupport::DbfLayout dbase;
        dbase.fields = {{"NAME", 'C', 10}};
        dir.Write("folder/a.dbf", testsupport::BuildDbf(dbase));
        dir.Write("folder/sub/c.DBF", testsupport::BuildDbf(dbase));
        last = dir.Write("last.dbf", testsupport::BuildDbf(dbase));
    }

    ScratchDirectory dir;
    std::string first, last;
};

TEST_F(DescribeFilesAndFolders, JsonIsOneArrayOfEveryTableInTheOrderGiven) {
    // With recursive set, the folder expands in place. Within it the files come in name order, a
    // then b, followed by the subfolder's c, all between first and last.
    const DescribeRun run = Describe({.tables = {first, dir.File("folder"), last}, .recursive = true});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("[\n  {\n")) << run.out;
    EXPECT_TRUE(run.out.ends_with("\n  }\n]\n")) << run.out;
    EXPECT_EQ(Count(run.out, "\n]"), 1u) << run.out;
    std::vector<std::size_t> places;
    for (const std::string& file :
         {first, dir.File("folder/a.dbf"), dir.File("folder/b.DB"), dir.File("folder/sub/c.DBF"), last}) {
        places.push_back(run.out.find("\n  {\n    \"file\": \"" + file + "\","));
        EXPECT_NE(places.back(), std::string::npos) << file;
    }
    // Sorted positions prove that order; a table that was not found would already have failed
    // above.
    EXPECT_TRUE(std::is_sorted(places.begin(), places.end()));
    // Exactly five entries rule out a table being listed twice.
    EXPECT_EQ(Count(run.out, "\n  {\n    \"file\""), 5u);
}

TEST_F(DescribeFilesAndFolders, MarkdownIsOneDocumentWithASectionPerTable) {
    const DescribeRun run = Describe({.format = DescribeFormat::Markdown, .tables = {dir.File("folder"), last}});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.out.starts_with("# Table structures\n\n## "));
    // No line opens a second top-level heading, so the whole run forms one document.
    EXPECT_EQ(Count(run.out, "\n# "), 0u);
    EXPECT_EQ(Count(run.out, "\n## "), 3u) << run.out;  // c.DBF lies below, and -r was not given
    EXPECT_EQ(Count(run.out, "\n### Fields\n"), 3u) << run.out;
}

TEST_F(DescribeFilesAndFolders, AFolderWithoutTablesIsNamedAndFailsTheRun) {
    // The empty folder fails the run but does not stop the table given after it.
    const DescribeRun run = Describe({.tables = {dir.File("empty"), last}});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "quarvel-print: " + dir.File("empty") + ": no Paradox or dBASE table in this folder\n");
    EXPECT_EQ(Count(run.out, "\"file\""), 1u) << run.out;
}

TEST(DescribeMarkdown, TableTextNeverBecomesMarkup) {
    ScratchDirectory dir;
    testsupport::PxTable awkward;
    // Each field name carries a character that Markdown would read as markup: a pipe, backslashes,
    // HTML tags and a leading hash.
    awkward.fields = {{"Net|Gross", 0x01, 10}, {"C:\\TEMP\\", 0x01, 12}, {"<b>Bold</b>", 0x01, 5}, {"#1", 0x03, 2}};
    // A check on field 0, the first field, whose text holds a pipe and a tag; it shows up in the
    // first field's row below.
    awkward.checks = {{0, false, {}, {}, testsupport::EncodeAlpha("a|b <i>", 10), ""}};
    awkward.keyFields = 1;
    // Index field numbers count from 1, so {2, 3} is the second and third field, as the expected
    // index row lists them.
    awkward.indexes = {{{2, 3}, "*Both*", true, 0, false}};
    const std::string table = testsupport::WriteParadoxTable(dir, "odd #", awkward);
    const DescribeRun run = Describe({.format = DescribeFormat::Markdown, .tables = {table}});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string& md = run.out;

    EXPECT_NE(md.find("\n## " + dir.Path() + "/odd \\#.DB\n"), std::string::npos) << md;
    // Per the expected rows, a pipe, a hash and an asterisk get a backslash, a backslash is
    // doubled and < becomes &lt;, while > is left as it is.
    EXPECT_NE(md.find("\n| 1 | Net\\|Gross | String | 10 |  |  | a\\|b &lt;i> | \\* |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("\n| 2 | C:\\\\TEMP\\\\ | String | 12 |  |  |  |  |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("\n| 3 | &lt;b>Bold&lt;/b> | String | 5 |  |  |  |  |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("\n| 4 | \\#1 | Small Integer | 0 |  |  |  |  |\n"), std::string::npos) << md;
    EXPECT_NE(md.find("\n| \\*Both\\* | C:\\\\TEMP\\\\;&lt;b>Bold&lt;/b> | \\* | \\* |\n"), std::string::npos) << md;
    ExpectTextNeverMarkup(md);
}

TEST(DescribeMarkdown, EveryCorpusTableIsWholeInTheDocumentOfItsFolder) {
    const std::filesystem::path corpus(QUARVEL_CORPUS_DIR);
    if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "no corpus at " << corpus;
    std::size_t tables = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        const std::string extension = entry.path().extension().string();
        // The count takes exactly these four spellings, while the run itself is given the whole
        // folder with recursion.
        const bool table = extension == ".db" || extension == ".DB" || extension == ".dbf" || extension == ".DBF";
        if (table && entry.is_regular_file()) ++tables;
    }
    ScratchDirectory dir;
    const std::string passwords = dir.Write("passwords.txt", {'1', '2', '3', '\n'});  // the corpus README's password
    const DescribeRun run = Describe({.format = DescribeFormat::Markdown,
                                      .passwordFile = passwords,
                                      .tables = {corpus.string()},
                                      .recursive = true});
    EXPECT_EQ(Count(run.out, "\n## "), tables);
    // This lower bound keeps an emptied corpus from passing with zero sections against zero
    // tables.
    EXPECT_GT(tables, 200u);
    ExpectTextNeverMarkup(run.out);
}

}  // namespace
