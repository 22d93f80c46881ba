// Folders on the command line: each stands for its tables, sorted, with the sub-folders below it when recursive,
// and each table knows where it lies, so that printing can keep the structure.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "cli/table_arguments.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;

struct Expected {
    std::string path;  // below the scratch folder
    std::string subfolder;

    bool operator==(const Expected&) const = default;
};

void PrintTo(const Expected& e, std::ostream* os) {
    *os << e.path << " in '" << e.subfolder << "'";
}

struct ArgumentCase {
    const char* name;
    std::vector<std::string> arguments;  // below the scratch folder
    bool recursive;
    std::vector<Expected> tables;
    std::vector<std::string> problems;  // below the scratch folder
};

void PrintTo(const ArgumentCase& c, std::ostream* os) {
    *os << c.name;
}

class TableArguments : public ::testing::TestWithParam<ArgumentCase> {
  protected:
    void SetUp() override {
        for (const char* folder : {"a/sub/deeper", "a/folder.db", "b", "empty", "only-sub/inner"})
            fs::create_directories(dir.File(folder));
        for (const char* file : {"a/x.Db", "a/T1.DB", "a/Notes.txt", "a/t2.dbf", "a/sub/T1.DB", "a/sub/deeper/Z.DBF",
                                 "b/T1.DB", "only-sub/inner/Q.db", "lone.db"})
            dir.Write(file, {0});
        // A link back up must not make the walk endless.
        fs::create_directory_symlink("..", dir.File("a/sub/up"));
    }

    std::string Below(const std::string& path) const {
        const std::string prefix = dir.Path() + "/";
        return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
    }

    testsupport::ScratchDirectory dir;
};

TEST_P(TableArguments, StandForTheirTables) {
    std::vector<std::string> arguments;
    for (const std::string& argument : GetParam().arguments) arguments.push_back(dir.File(argument));
    const cli::TableArguments expanded = cli::ExpandTableArguments(arguments, GetParam().recursive);
    std::vector<Expected> tables;
    for (const cli::TableArgument& table : expanded.tables) tables.push_back({Below(table.path), table.subfolder});
    EXPECT_EQ(tables, GetParam().tables);
    std::vector<std::string> problems;
    for (const std::string& problem : expanded.problems) problems.push_back(Below(problem));
    EXPECT_EQ(problems, GetParam().problems);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, TableArguments,
    ::testing::Values(
        ArgumentCase{"AFolderGivesItsTablesSortedWhateverTheCaseOfTheirNames",
                     {"a"},
                     false,
                     {{"a/T1.DB", ""}, {"a/t2.dbf", ""}, {"a/x.Db", ""}},
                     {}},
        ArgumentCase{"RecursiveAddsTheSubfoldersBelowTheTablesOfEachFolder",
                     {"a"},
                     true,
                     {{"a/T1.DB", ""},
                      {"a/t2.dbf", ""},
                      {"a/x.Db", ""},
                      {"a/sub/T1.DB", "sub"},
                      {"a/sub/deeper/Z.DBF", "sub/deeper"}},
                     {}},
        ArgumentCase{"TwoFoldersEachUnderItsOwnName",
                     {"b", "a"},
                     false,
                     {{"b/T1.DB", "b"}, {"a/T1.DB", "a"}, {"a/t2.dbf", "a"}, {"a/x.Db", "a"}},
                     {}},
        ArgumentCase{"AFolderAndOneInsideIt",
                     {"a/sub", "a/"},
                     false,
                     {{"a/sub/T1.DB", "sub"}, {"a/T1.DB", ""}, {"a/t2.dbf", ""}, {"a/x.Db", ""}},
                     {}},
        ArgumentCase{"FilesStayAsGivenBesideAFolder",
                     {"lone.db", "b", "a/Notes.txt", "missing.db"},
                     false,
                     {{"lone.db", ""}, {"b/T1.DB", ""}, {"a/Notes.txt", ""}, {"missing.db", ""}},
                     {}},
        ArgumentCase{"AnEmptyFolderIsNamed",
                     {"empty", "b"},
                     false,
                     {{"b/T1.DB", "b"}},
                     {"empty: no Paradox or dBASE table in this folder"}},
        ArgumentCase{"TablesOnlyInSubfoldersNeedRecursion",
                     {"only-sub"},
                     false,
                     {},
                     {"only-sub: no Paradox or dBASE table in this folder"}},
        ArgumentCase{"TablesOnlyInSubfoldersWithRecursion", {"only-sub"}, true, {{"only-sub/inner/Q.db", "inner"}}, {}},
        ArgumentCase{"AnEmptyFolderWithRecursion",
                     {"empty"},
                     true,
                     {},
                     {"empty: no Paradox or dBASE table in this folder or below"}}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(TableArgumentsOfAFolderThatCannotBeRead, NameItWithTheReasonAndGoOn) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads every folder";
    testsupport::ScratchDirectory dir;
    fs::create_directories(dir.File("data/closed"));
    dir.Write("data/A.DB", {0});
    dir.Write("data/closed/B.DB", {0});
    fs::permissions(dir.File("data/closed"), fs::perms::none);
    const cli::TableArguments expanded = cli::ExpandTableArguments({dir.File("data")}, true);
    ASSERT_EQ(expanded.tables.size(), 1u);
    EXPECT_EQ(expanded.tables.front().path, dir.File("data/A.DB"));
    ASSERT_EQ(expanded.problems.size(), 1u);
    EXPECT_TRUE(expanded.problems.front().starts_with(dir.File("data/closed") + ": cannot read the folder ("))
        << expanded.problems.front();
}

}  // namespace
