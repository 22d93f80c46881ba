// quarvel-print --describe over tables tied to each other: a child's rule and lookup, its parent's dependents,
// as golden JSON, text, Markdown and SQL; and the joins folder of the corpus.

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "cli/describe_command.h"
#include "file_bytes.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using cli::DescribeFormat;
using testsupport::PxTable;
using testsupport::ScratchDirectory;

// Runs one describe over all the tables together, expecting success and nothing on standard error,
// and returns the output text.
std::string Describe(DescribeFormat format, const std::vector<std::string>& tables) {
    std::ostringstream out, err;
    EXPECT_EQ(cli::RunDescribe({format, "", tables}, out, err, {}), 0);
    EXPECT_EQ(err.str(), "");
    return out.str();
}

// An owner with a two-field key, a pet bound to it (changes of the key refused) whose kind is looked up in a
// table of kinds, all fields of the same name filled from there.
std::vector<std::string> WriteOwnersAndPets(const ScratchDirectory& dir) {
    // Owner's key is its first two fields, Town and Number. Its dependents entry names PET.DB with
    // pet fields 2 and 3, counting from 1.
    PxTable owner;
    owner.fields = {{"Town", 0x01, 10}, {"Number", 0x04, 4}, {"Name", 0x01, 30}};
    owner.keyFields = 2;
    owner.dependents = {{"Owned by", "PET.DB", {2, 3}}};
    PxTable kind;
    kind.fields = {{"Kind", 0x01, 10}, {"Legs", 0x03, 2}};
    kind.keyFields = 1;
    PxTable pet;
    pet.fields = {{"Id", 0x16, 4}, {"Town", 0x01, 10}, {"Owner", 0x04, 4}, {"Species", 0x01, 10}, {"Legs", 0x03, 2}};
    pet.keyFields = 1;
    // The reference ties pet fields 2 and 3 (Town, Owner) to owner fields 1 and 2 (Town, Number),
    // which is the whole two-field key. Both lists count from 1.
    pet.references = {{"Owned by", "OWNER.DB", false, {2, 3}, {1, 2}}};
    testsupport::PxCheck lookup;
    // The lookup's fieldIndex counts from 0, so 3 is Species. The kinds table is named here in
    // lower case, while it is written under the name KIND.
    lookup.fieldIndex = 3;
    lookup.lookupTable = "kind.db";
    lookup.lookupFlags = 0x03;
    pet.checks = {lookup};
    // The paths come back in owner, kind, pet order, and the run describes them in that order.
    return {testsupport::WriteParadoxTable(dir, "OWNER", owner), testsupport::WriteParadoxTable(dir, "KIND", kind),
            testsupport::WriteParadoxTable(dir, "PET", pet)};
}

class DescribeRelationsGolden : public ::testing::TestWithParam<std::pair<DescribeFormat, const char*>> {};

TEST_P(DescribeRelationsGolden, MatchesTheGoldenFile) {
    ScratchDirectory dir;
    const auto [format, golden] = GetParam();
    std::string out = Describe(format, WriteOwnersAndPets(dir));
    // Every occurrence of the scratch path becomes <dir>, the form the golden files are written
    // in.
    for (auto at = out.find(dir.Path()); at != std::string::npos; at = out.find(dir.Path(), at))
        out.replace(at, dir.Path().size(), "<dir>");
    EXPECT_EQ(out, testsupport::ReadFileText(std::string(QUARVEL_CLI_GOLDEN_DIR) + "/" + golden));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, DescribeRelationsGolden,
    ::testing::Values(std::make_pair(DescribeFormat::Json, "describe_relations_golden.json"),
                      std::make_pair(DescribeFormat::Text, "describe_relations_golden.txt"),
                      std::make_pair(DescribeFormat::Markdown, "describe_relations_golden.md"),
                      std::make_pair(DescribeFormat::SqlPostgreSql, "describe_relations_golden.pg.sql"),
                      std::make_pair(DescribeFormat::SqlSqlite, "describe_relations_golden.sqlite.sql")));

TEST(DescribeRelations, TheJoinsTablesListTheirRulesWithTheirFieldsAndParents) {
    // A folder inside the corpus; the test skips when that folder is absent.
    const fs::path joins = fs::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/joins";
    if (!fs::exists(joins)) GTEST_SKIP() << "no corpus at " << joins;
    const std::string json = Describe(DescribeFormat::Json, {(joins / "C.DB").string(), (joins / "fk4.db").string()});
    // Each reference is matched as one whole JSON object, so its fields, parent table, parent
    // fields and onUpdate must appear together in this order. The last reference ties two fields
    // to a two-field parent key.
    for (const char* reference :
         {R"({"name": "Reference A", "fields": ["A"], "table": "A.db", "parentFields": ["A"], "onUpdate": "cascade"})",
          R"({"name": "Reference B", "fields": ["B"], "table": "B.db", "parentFields": ["B"], "onUpdate": "cascade"})",
          R"({"name": "reference", "fields": ["FK1", "FK"], "table": "two.db", "parentFields": ["ID1", "ID2"], )"
          R"("onUpdate": "cascade"})"})
        EXPECT_NE(json.find(reference), std::string::npos) << reference;
}

}  // namespace
