// quarvel-print --describe, run in process: golden output, failures in the table's place, passwords.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>

#include "cli/command_line.h"
#include "cli/describe_command.h"
#include "dbase_fixture_writer.h"
#include "describe_fixture.h"
#include "file_bytes.h"
#include "scratch_directory.h"

namespace {

using cli::DescribeFormat;
using cli::DescribeOptions;
using testsupport::ScratchDirectory;

// Swaps every occurrence of from for to, resuming the search just past the inserted text so a
// replacement is never searched again. For example, with from "/tmp/s" and to "<dir>", "/tmp/s/a
// /tmp/s/b" becomes "<dir>/a <dir>/b". The tests use it to turn the scratch directory, which
// differs on each run, into the fixed placeholder that the expected text holds.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Everything one in-process run leaves behind. The status starts at -1 so that a run which never
// set it cannot pass for any of the statuses 0, 1 or 2 that the tests expect.
struct DescribeRun {
    int status = -1;
    std::string out, err;
};

// Runs the describe command on string streams instead of the real standard output and error, so
// that both texts can be compared whole. The default-constructed prompt is what every test that
// never types a password passes.
DescribeRun Describe(const DescribeOptions& options, engine::PasswordPrompt prompt = {}) {
    std::ostringstream out, err;
    DescribeRun run;
    run.status = cli::RunDescribe(options, out, err, std::move(prompt));
    run.out = out.str();
    run.err = err.str();
    return run;
}

// Each parameter pairs an output format with the golden file under QUARVEL_CLI_GOLDEN_DIR that
// holds its expected output, with the scratch path written as <dir>.
class DescribeGolden : public ::testing::TestWithParam<std::pair<DescribeFormat, const char*>> {};

TEST_P(DescribeGolden, MatchesTheGoldenFile) {
    ScratchDirectory dir;
    const std::string table = testsupport::WriteParadoxTable(dir, "golden", clitest::GoldenTable());
    const auto [format, golden] = GetParam();
    // The options are the format, the password file and the tables. An empty password file string
    // is what the tests pass when no password file is given.
    const DescribeRun run = Describe({format, "", {table}});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(ReplaceAll(run.out, dir.Path(), "<dir>"),
              testsupport::ReadFileText(std::string(QUARVEL_CLI_GOLDEN_DIR) + "/" + golden));
}

INSTANTIATE_TEST_SUITE_P(Formats, DescribeGolden,
                         ::testing::Values(std::make_pair(DescribeFormat::Json, "describe_golden.json"),
                                           std::make_pair(DescribeFormat::Text, "describe_golden.txt"),
                                           std::make_pair(DescribeFormat::Markdown, "describe_golden.md"),
                                           std::make_pair(DescribeFormat::SqlPostgreSql, "describe_golden.pg.sql"),
                                           std::make_pair(DescribeFormat::SqlSqlite, "describe_golden.sqlite.sql")));

// The 100 bytes of 0xFF match neither format, and missing.db is never created. The two are placed
// around the good table to show that a failure neither stops the run nor moves the good table out
// of its place in the array.
TEST(DescribeFailures, AnUnreadableTableIsReportedInItsPlaceNamedOnStandardErrorAndTheStatusIsOne) {
    ScratchDirectory dir;
    const std::string good = testsupport::WriteParadoxTable(dir, "good", clitest::GoldenTable());
    const std::string broken = dir.Write("broken.db", std::vector<std::uint8_t>(100, 0xFF));
    const std::string missing = dir.Path() + "/missing.db";
    const DescribeRun run = Describe({DescribeFormat::Json, "", {broken, good, missing}});
    EXPECT_EQ(run.status, 1);
    // One line per failed table, in the order given; the good table is not named.
    const std::string err = ReplaceAll(run.err, dir.Path(), "<dir>");
    // Each line on standard error names the program, then the path as given, then the file name
    // again in front of the reason.
    const std::string brokenLine = "quarvel-print: <dir>/broken.db: broken.db: not a Paradox or dBASE table\n";
    // The reason given for the missing file ends with a text in parentheses that this test does
    // not fix, so only the part up to the opening parenthesis is compared.
    EXPECT_TRUE(err.starts_with(brokenLine + "quarvel-print: <dir>/missing.db: missing.db: cannot open the file ("))
        << err;
    // Exactly two newlines leave no room for any line beyond the two checked above.
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 2) << err;
    const std::string out = ReplaceAll(run.out, dir.Path(), "<dir>");
    // rfind with a start of 0 can only match at the very beginning, so this is a starts-with test.
    // The broken entry must come first, and the good entry must follow it directly.
    EXPECT_EQ(out.rfind("[\n  {\n    \"file\": \"<dir>/broken.db\",\n    \"error\": \"broken.db: not a Paradox or "
                        "dBASE table\"\n  },\n  {\n    \"file\": \"<dir>/good.DB\",\n    \"tableType\": \"PARADOX\",",
                        0),
              0u)
        << out;
    EXPECT_NE(out.find("  {\n    \"file\": \"<dir>/missing.db\",\n    \"error\": \"missing.db: cannot open the file"),
              std::string::npos)
        << out;
    // The array must end with an error string, which places the missing file's entry last.
    EXPECT_TRUE(out.ends_with("\"\n  }\n]\n")) << out;
}

// A table whose names are Big5 without a mark, described in the encoding the user names.
TEST(DescribeEncoding, TheChosenEncodingIsNamedAndWideNamesKeepTheirColumns) {
    ScratchDirectory dir;
    testsupport::DbfLayout layout;
    // The first field name is given as raw bytes in that encoding. The second is plain ASCII, so
    // only the first depends on the encoding chosen.
    layout.fields = {{"\xB9\x71\xB8\xDC", 'C', 10}, {"ID", 'N', 4}};
    const std::string table = dir.Write("T.DBF", testsupport::BuildDbf(layout));

    // No format is set here, yet the test expects JSON, so JSON is the default format.
    const DescribeRun json = Describe({.tables = {table}, .encoding = "BIG5"});
    EXPECT_EQ(json.status, 0);
    EXPECT_NE(json.out.find("\"textEncoding\": \"BIG5\",\n    \"encodingChosen\": true,"), std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("{\"name\": \"電話\", \"type\": \"String\""), std::string::npos) << json.out;

    const DescribeRun text = Describe({.format = DescribeFormat::Text, .tables = {table}, .encoding = "BIG5"});
    EXPECT_NE(text.out.find("  Text encoding:     BIG5 (chosen)\n"), std::string::npos) << text.out;
    // 電話 takes four columns of a terminal, as "Name" does.
    EXPECT_NE(text.out.find("  #  Name  Type"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  1  電話  String"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  2  ID    Float"), std::string::npos) << text.out;

    const DescribeRun markdown = Describe({.format = DescribeFormat::Markdown, .tables = {table}, .encoding = "BIG5"});
    EXPECT_NE(markdown.out.find("\nText read in the chosen encoding BIG5.\n"), std::string::npos) << markdown.out;
    EXPECT_NE(markdown.out.find("| 1 | 電話 | String |"), std::string::npos) << markdown.out;

    // Without an encoding option, the table's own encoding is reported, and without the (chosen)
    // mark checked above.
    const DescribeRun own = Describe({.format = DescribeFormat::Text, .tables = {table}});
    EXPECT_NE(own.out.find("  Text encoding:     cp1252\n"), std::string::npos) << own.out;
}

class DescribeProtected : public ::testing::Test {
  protected:
    // Both tables share one spec and so one password, which the prompt test relies on to see a
    // password reused across tables.
    void SetUp() override {
        testsupport::PxTable spec;
        spec.fields = {{"Secret", 0x01, 10}};
        spec.password = "Sesame";
        first = testsupport::WriteParadoxTable(dir, "first", spec);
        second = testsupport::WriteParadoxTable(dir, "second", spec);
    }
    ScratchDirectory dir;
    std::string first, second;
};

TEST_F(DescribeProtected, PasswordsComeFromThePasswordFile) {
    // The file holds a wrong line and an empty line before the right password, with CRLF endings.
    // Status 0 shows that none of these keeps the right password from being used.
    const std::string passwords =
        dir.Write("passwords.txt", {'x', '\r', '\n', '\n', 'S', 'e', 's', 'a', 'm', 'e', '\r', '\n'});
    const DescribeRun run = Describe({DescribeFormat::Json, passwords, {first}});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("\"protected\": true"), std::string::npos) << run.out;
    // The password, though it is in the file, must never appear in the description.
    EXPECT_EQ(run.out.find("Sesame"), std::string::npos);
}

TEST_F(DescribeProtected, WithoutItsPasswordNothingOfTheTableIsShown) {
    const DescribeRun run = Describe({DescribeFormat::Json, "", {first}});
    EXPECT_EQ(run.status, 1);
    // Not even a field name of the locked table may be printed; its entry carries only the error.
    EXPECT_EQ(run.out.find("Secret"), std::string::npos);
    EXPECT_NE(run.out.find("first.DB: the table is protected by a password"), std::string::npos) << run.out;
}

TEST_F(DescribeProtected, APasswordTypedOnceServesTheLaterTables) {
    std::vector<std::string> asked;
    // The first answer differs in case from the password and is refused, so the prompt asks again
    // for the same table. The right answer is then reused for the second table, which is never
    // asked for. This gives two requests, both naming first.
    const DescribeRun run = Describe({DescribeFormat::Text, "", {first, second}}, [&](const std::string& table) {
        asked.push_back(table);
        return std::optional<std::string>(asked.size() == 1 ? "sesame" : "Sesame");
    });
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(asked, (std::vector<std::string>{first, first}));
}

TEST_F(DescribeProtected, AnUnreadablePasswordFileStopsBeforeAnyOutput) {
    // A password file that cannot be read gives status 2, unlike the status 1 of a failed table,
    // and no output at all, not even an opening bracket.
    const DescribeRun run = Describe({DescribeFormat::Json, dir.Path() + "/none.txt", {first}});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("cannot read the password file"), std::string::npos);
}

TEST(DescribeCorpus, EveryParadoxTableOfTheCorpusIsDescribed) {
    const std::filesystem::path corpus = std::filesystem::path(QUARVEL_CORPUS_DIR) / "paradox";
    // Skips instead of failing where the corpus is not present.
    if (!std::filesystem::exists(corpus)) GTEST_SKIP() << "no Paradox corpus at " << corpus;
    DescribeOptions options;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        std::string extension = entry.path().extension().string();
        // Only these two exact spellings of the extension are taken; a mixed-case extension is
        // left out.
        if (extension == ".db" || extension == ".DB") options.tables.push_back(entry.path().string());
    }
    ScratchDirectory dir;
    options.passwordFile = dir.Write("passwords.txt", {'1', '2', '3', '\n'});  // the corpus README's password
    const DescribeRun run = Describe(options);
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out.find("\"error\""), std::string::npos) << run.out;
    std::size_t described = 0;
    // Counts the table type markers; starting at at + 1 finds each following one.
    for (auto at = run.out.find("\"tableType\": \"PARADOX\""); at != std::string::npos;
         at = run.out.find("\"tableType\": \"PARADOX\"", at + 1))
        ++described;
    EXPECT_EQ(described, options.tables.size());
    // With an empty corpus the count comparison above would hold at zero, so this lower bound
    // makes sure the corpus was really read.
    EXPECT_GT(described, 60u);
}

// A Latin-1 name (as old media and archives leave them): the table is opened by its bytes, and every output
// shows the name with the byte escaped, the JSON saying so; nothing that is not UTF-8 is written.
TEST(DescribeFileNames, ANameThatIsNotUtf8IsShownEscapedAndTheTableOpenedByItsBytes) {
    ScratchDirectory dir;
    testsupport::PxTable spec;
    spec.fields = {{"Name", 0x01, 10}};
    // The name holds a byte at or above 0x80 that is not valid UTF-8, and the file is still
    // written and found by that byte sequence.
    const std::string table = testsupport::WriteParadoxTable(dir, std::string("K\xFC") + "che", spec);
    const std::string missing = dir.Path() + "/Gr\xF6\xDF" + "e.db";
    // The cast is needed because char may be signed, and a high byte would then compare below 0x80
    // and pass as ASCII.
    const auto isAscii = [](const std::string& text) {
        return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    };

    const DescribeRun json = Describe({DescribeFormat::Json, "", {table, missing}});
    EXPECT_EQ(json.status, 1);
    const std::string out = ReplaceAll(json.out, dir.Path(), "<dir>");
    // The expected text doubles each backslash because JSON escapes it. The name itself carries a
    // literal backslash, an x and hex digits, and the fileNameEscaped member says that the name
    // was altered.
    EXPECT_TRUE(
        out.starts_with("[\n  {\n    \"file\": \"<dir>/K\\\\xFCche.DB\",\n    \"fileNameEscaped\": true,\n    "
                        "\"tableType\": \"PARADOX\","))
        << out;
    EXPECT_NE(
        out.find("{\n    \"file\": \"<dir>/Gr\\\\xF6\\\\xDFe.db\",\n    \"fileNameEscaped\": true,\n    \"error\": "
                 "\"Gr\\\\xF6\\\\xDFe.db: cannot open the file (No such file or directory)\""),
        std::string::npos)
        << out;
    // On standard error the escape appears once, with no JSON escaping on top.
    EXPECT_EQ(
        ReplaceAll(json.err, dir.Path(), "<dir>"),
        "quarvel-print: <dir>/Gr\\xF6\\xDFe.db: Gr\\xF6\\xDFe.db: cannot open the file (No such file or directory)\n");
    EXPECT_TRUE(isAscii(json.out) && isAscii(json.err));

    const DescribeRun text = Describe({DescribeFormat::Text, "", {table}});
    EXPECT_EQ(text.status, 0) << text.err;
    EXPECT_TRUE(ReplaceAll(text.out, dir.Path(), "<dir>").starts_with("Table: <dir>/K\\xFCche.DB\n")) << text.out;
    EXPECT_TRUE(isAscii(text.out));

    // A UTF-8 name is shown as it is, without the flag.
    const std::string utf8 = testsupport::WriteParadoxTable(dir, "K\u00FCche", spec);
    const DescribeRun plain = Describe({DescribeFormat::Json, "", {utf8}});
    EXPECT_NE(plain.out.find("\"file\": \"" + utf8 + "\",\n    \"tableType\""), std::string::npos) << plain.out;
}

}  // namespace
