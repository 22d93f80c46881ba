// The SQL of every fixture and corpus table, loaded into SQLite and into a PostgreSQL server of the test's own:
// it loads, its names are the table's, rows inside every check are taken and rows breaking one are refused; tables
// bound to each other by rules and lookups load as one script whose foreign keys hold.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "engine/described_table.h"
#include "engine/session.h"
#include "fixture_tables.h"
#include "paradox_writer.h"
#include "postgresql_database.h"
#include "postgresql_server.h"
#include "sample_rows.h"
#include "sql/sql_script.h"
#include "sqlite_database.h"

namespace {

using sql::Dialect;
using sqltest::Refusal;
using sqltest::TestDatabase;
using testsupport::PxTable;

struct DescribedFile {
    std::string file;
    engine::DescribedTable table;
};

DescribedFile DescribeFile(const std::string& path) {
    engine::Session session;
    session.AddPassword("123");  // the corpus README's password of its protected tables
    return {path, engine::Describe(*engine::Table::Open(path, session))};
}

std::string Script(const std::vector<DescribedFile>& tables, Dialect dialect) {
    std::vector<sql::SourceTable> sources;
    for (const DescribedFile& described : tables) sources.push_back({described.file, &described.table, {}});
    std::ostringstream out;
    sql::WriteScript(sources, dialect, out);
    return out.str();
}

// Every table of the corpus that the engine reads (a few files there are not tables, or damaged on purpose).
std::vector<DescribedFile> CorpusTables() {
    std::vector<DescribedFile> tables;
    const std::filesystem::path corpus(QUARVEL_CORPUS_DIR);
    if (!std::filesystem::exists(corpus)) return tables;
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(corpus)) {
        std::string extension = entry.path().extension().string();
        for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (entry.is_regular_file() && (extension == ".db" || extension == ".dbf")) files.insert(entry.path());
    }
    for (const auto& file : files) {
        try {
            tables.push_back(DescribeFile(file.string()));
        } catch (const std::exception&) {
        }
    }
    return tables;
}

const std::vector<DescribedFile>& Corpus() {
    static const std::vector<DescribedFile> tables = CorpusTables();
    return tables;
}

// The joins folder of the corpus: children bound to their parents by rules, some changes cascading, some refused.
std::vector<DescribedFile> JoinsTables() {
    const std::filesystem::path folder =
        (std::filesystem::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/joins")
            .lexically_normal();
    std::vector<DescribedFile> joins;
    for (const DescribedFile& described : Corpus())
        if (std::filesystem::path(described.file).parent_path().lexically_normal() == folder)
            joins.push_back(described);
    return joins;
}

// Two tables of owners of one name in two folders; in the second, a pet bound to its owner (changes of the key
// refused) whose species is looked up in a table of kinds.
struct PetTables {
    std::string otherOwner, owner, kind, pet;
};

PetTables WritePetTables(const testsupport::ScratchDirectory& dir) {
    std::filesystem::create_directories(dir.File("other"));
    std::filesystem::create_directories(dir.File("pets"));
    PxTable owner;
    owner.fields = {{"Town", 0x01, 10}, {"Number", 0x04, 4}};
    owner.keyFields = 2;
    PxTable kind;
    kind.fields = {{"Kind", 0x01, 10}, {"Legs", 0x03, 2}};
    kind.keyFields = 1;
    PxTable pet;
    pet.fields = {{"Id", 0x04, 4}, {"Town", 0x01, 10}, {"Owner", 0x04, 4}, {"Species", 0x01, 10}};
    pet.keyFields = 1;
    pet.references = {{"Owned by", "OWNER.DB", false, {2, 3}, {1, 2}}};
    testsupport::PxCheck lookup;
    lookup.fieldIndex = 3;
    lookup.lookupTable = "kind.db";
    lookup.lookupFlags = 0x02;
    pet.checks = {lookup};
    return {testsupport::WriteParadoxTable(dir, "other/OWNER", owner),
            testsupport::WriteParadoxTable(dir, "pets/OWNER", owner),
            testsupport::WriteParadoxTable(dir, "pets/KIND", kind),
            testsupport::WriteParadoxTable(dir, "pets/PET", pet)};
}

// One server for the whole run: starting one takes a few seconds.
sqltest::PostgreSqlServer& Server() {
    static sqltest::PostgreSqlServer server;
    return server;
}

std::string TableStem(const std::string& file) {
    return std::filesystem::path(file).stem().string();
}

// The names a script keeps as they are: distinct ignoring case, not empty, within PostgreSQL's length.
bool NamesKeptAsTheyAre(const engine::DescribedTable& table) {
    std::set<std::string> seen;
    for (const auto& field : table.fields) {
        std::string folded = field.name;
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (field.name.empty() || field.name.size() > 63 || !seen.insert(folded).second) return false;
    }
    return true;
}

class LoadedScripts : public ::testing::TestWithParam<Dialect> {
  protected:
    void SetUp() override {
        if (GetParam() == Dialect::Sqlite) {
            database = std::make_unique<sqltest::SqliteDatabase>();
            return;
        }
        if (const std::string why = sqltest::PostgreSqlServer::Unavailable(); !why.empty()) GTEST_SKIP() << why;
        ASSERT_TRUE(Server().Running()) << Server().Log();
        auto postgreSql = std::make_unique<sqltest::PostgreSqlDatabase>(Server().Connection());
        ASSERT_EQ(postgreSql->ConnectionProblem(), "");
        database = std::move(postgreSql);
    }

    // Loads the table's script in a new place; false when the database refused it.
    bool Load(const DescribedFile& described) {
        database->StartOver();
        const std::string script = Script({described}, GetParam());
        const std::string problem = database->Run(script);
        EXPECT_EQ(problem, "") << script;
        return problem.empty();
    }

    std::string Insert(const DescribedFile& described, const sqltest::SampleRow& row) {
        const std::string table = TableStem(described.file);
        return database->Run(sqltest::InsertStatement(table, database->Columns(table), row));
    }

    // Loads the table and checks names, checks and required fields with sample rows; counts the rows of each
    // refusal tried.
    void LoadAndTryRows(const DescribedFile& described, std::map<Refusal, int>& tried) {
        SCOPED_TRACE(described.file);
        if (!Load(described)) return;
        const std::string table = TableStem(described.file);
        if (described.table.fields.empty() && GetParam() == Dialect::Sqlite) {
            EXPECT_TRUE(database->Tables().empty());  // SQLite has no table without columns
            return;
        }
        ASSERT_EQ(database->Tables(), std::vector<std::string>{table});
        if (NamesKeptAsTheyAre(described.table)) {
            std::vector<std::string> names;
            for (const auto& field : described.table.fields) names.push_back(field.name);
            EXPECT_EQ(database->Columns(table), names);
        }
        if (described.table.fields.empty()) return;
        for (const sqltest::SampleRow& row : sqltest::RowsBreakingOneRule(described.table, GetParam())) {
            const std::string message = Insert(described, row);
            EXPECT_EQ(sqltest::RefusalOf(message), row.expected) << row.what << ": " << message;
            ++tried[row.expected];
        }
        const sqltest::SampleRow inside = sqltest::RowInsideEveryCheck(described.table, GetParam());
        EXPECT_EQ(Insert(described, inside), "");
    }

    std::unique_ptr<TestDatabase> database;
};

TEST_P(LoadedScripts, EveryFixtureTableLoadsWithItsNamesAndRefusesRowsBreakingItsRules) {
    testsupport::ScratchDirectory dir;
    std::map<Refusal, int> tried;
    for (const std::string& file : sqltest::WriteFixtureTables(dir).All()) LoadAndTryRows(DescribeFile(file), tried);
    EXPECT_GE(tried[Refusal::Check], 10);
    EXPECT_GE(tried[Refusal::NotNull], 3);
}

TEST_P(LoadedScripts, EveryCorpusTableLoadsWithItsNamesAndRefusesRowsBreakingItsRules) {
    if (Corpus().empty()) GTEST_SKIP() << "no corpus at " << QUARVEL_CORPUS_DIR;
    std::map<Refusal, int> tried;
    for (const DescribedFile& described : Corpus()) LoadAndTryRows(described, tried);
    EXPECT_GT(tried[Refusal::Check], 0);
    EXPECT_GT(tried[Refusal::NotNull], 0);
}

TEST_P(LoadedScripts, TheWholeCorpusIsOneScriptThatLoadsAsAWhole) {
    if (Corpus().empty()) GTEST_SKIP() << "no corpus at " << QUARVEL_CORPUS_DIR;
    database->StartOver();
    ASSERT_EQ(database->Run(Script(Corpus(), GetParam())), "");
    std::size_t withFields = 0;
    for (const DescribedFile& described : Corpus()) withFields += described.table.fields.empty() ? 0 : 1;
    EXPECT_EQ(database->Tables().size(), GetParam() == Dialect::Sqlite ? withFields : Corpus().size());
}

TEST_P(LoadedScripts, AScriptThatFailsAnywhereLeavesNothingBehind) {
    testsupport::ScratchDirectory dir;
    const auto golden = DescribeFile(sqltest::WriteFixtureTables(dir).paradoxGolden);
    database->StartOver();
    ASSERT_EQ(database->Run("CREATE TABLE \"golden_Name\" (\"x\" INTEGER);"), "");
    // The golden table's index "golden_Name" meets the table made first.
    EXPECT_NE(database->Run(Script({golden}, GetParam())), "");
    EXPECT_EQ(database->Tables(), std::vector<std::string>{"golden_Name"});
}

TEST_P(LoadedScripts, AParadoxFieldRefusesValuesOutsideItsMinimumAndMaximum) {
    testsupport::ScratchDirectory dir;
    const auto golden = DescribeFile(sqltest::WriteFixtureTables(dir).paradoxGolden);
    ASSERT_TRUE(Load(golden));
    const std::size_t count = 7;
    ASSERT_EQ(golden.table.fields[count].name, "Count");
    sqltest::SampleRow row = sqltest::RowInsideEveryCheck(golden.table, GetParam());
    for (const auto& [value, refusal] : {std::pair{"-6", Refusal::Check}, std::pair{"301", Refusal::Check},
                                         std::pair{"-5", Refusal::None}, std::pair{"300", Refusal::None}}) {
        row.values[count] = value;
        row.values[0] = value;  // the key field Id, unique per row
        const std::string message = Insert(golden, row);
        EXPECT_EQ(sqltest::RefusalOf(message), refusal) << value << ": " << message;
    }
}

TEST_P(LoadedScripts, KeysAndUniqueIndexesRefuseDuplicatesAsTheirExpressionsCompare) {
    testsupport::ScratchDirectory dir;
    const sqltest::FixtureTables fixtures = sqltest::WriteFixtureTables(dir);
    for (const std::string& file : {fixtures.paradoxOrders, fixtures.dbaseStock}) {
        const DescribedFile described = DescribeFile(file);
        SCOPED_TRACE(file);
        ASSERT_TRUE(Load(described));
        const sqltest::SampleRow inside = sqltest::RowInsideEveryCheck(described.table, GetParam());
        ASSERT_EQ(Insert(described, inside), "");
        EXPECT_EQ(sqltest::RefusalOf(Insert(described, inside)), Refusal::Unique);
    }
    // UPPER(NAME)+CITY: a name in other letters meets the same key; QTY must differ as it is unique too.
    const DescribedFile stock = DescribeFile(fixtures.dbaseStock);
    ASSERT_TRUE(Load(stock));
    sqltest::SampleRow row = sqltest::RowInsideEveryCheck(stock.table, GetParam());
    row.values[0] = "'Ann'";
    row.values[1] = "'Oslo'";
    ASSERT_EQ(Insert(stock, row), "");
    row.values[0] = "'ANN'";
    row.values[2] = "7";
    EXPECT_EQ(sqltest::RefusalOf(Insert(stock, row)), Refusal::Unique);
    row.values[1] = "'Bergen'";
    EXPECT_EQ(Insert(stock, row), "");
}

TEST_P(LoadedScripts, NamesFromTheFilesNeverChangeWhatTheScriptDoes) {
    testsupport::ScratchDirectory dir;
    const DescribedFile hostile = DescribeFile(sqltest::WriteFixtureTables(dir).hostile);
    ASSERT_TRUE(Load(hostile));
    EXPECT_EQ(database->Tables(), std::vector<std::string>{sqltest::kHostileStem});
    EXPECT_EQ(database->Columns(sqltest::kHostileStem), (std::vector<std::string>{"a\"); DROP TABLE x; --", "b'; --"}));
}

TEST_P(LoadedScripts, AFileNameThatIsNoUtf8NamesItsTableWithTheBytesWrittenOut) {
    testsupport::ScratchDirectory dir;
    testsupport::PxTable latin1;
    latin1.fields = {{"Name", 0x01, 10}};
    ASSERT_TRUE(Load(DescribeFile(testsupport::WriteParadoxTable(dir, "caf\xE9", latin1))));
    EXPECT_EQ(database->Tables(), std::vector<std::string>{"caf\\xE9"});
}

TEST_P(LoadedScripts, TheJoinsFolderLoadsInAnyOrderWithItsRulesInForce) {
    std::vector<DescribedFile> joins = JoinsTables();
    if (joins.empty()) GTEST_SKIP() << "no joins folder in " << QUARVEL_CORPUS_DIR;
    for (const char* order : {"by name", "reversed"}) {
        SCOPED_TRACE(order);
        if (order == std::string("reversed")) std::reverse(joins.begin(), joins.end());
        database->StartOver();
        ASSERT_EQ(database->Run(Script(joins, GetParam())), "");
        ASSERT_EQ(database->Run(R"(INSERT INTO "primary" ("ID") VALUES (1); INSERT INTO "primary" ("ID") VALUES (2);
                                   INSERT INTO "two" ("ID1", "ID2") VALUES (1, 2);)"),
                  "");
        for (const auto& [statement, refusal] : {
                 std::pair{R"(INSERT INTO "fk1" ("ID", "FK") VALUES (1, 3))", Refusal::ForeignKey},
                 std::pair{R"(INSERT INTO "fk4" ("ID", "FK1", "FK") VALUES (1, 2, 1))", Refusal::ForeignKey},
                 std::pair{R"(INSERT INTO "fk1" ("ID", "FK") VALUES (1, 1))", Refusal::None},
                 std::pair{R"(INSERT INTO "fk2" ("ID", "FK") VALUES (1, 2))", Refusal::None},
                 std::pair{R"(INSERT INTO "fk4" ("ID", "FK1", "FK") VALUES (1, 1, 2))", Refusal::None},
                 std::pair{R"(UPDATE "primary" SET "ID" = 10 WHERE "ID" = 1)", Refusal::None},        // fk1 cascades
                 std::pair{R"(UPDATE "primary" SET "ID" = 20 WHERE "ID" = 2)", Refusal::ForeignKey},  // fk2 refuses
                 std::pair{R"(UPDATE "two" SET "ID2" = 5)", Refusal::None},                           // fk4 cascades
             }) {
            const std::string message = database->Run(statement);
            EXPECT_EQ(sqltest::RefusalOf(message), refusal) << statement << ": " << message;
        }
        EXPECT_EQ(database->Values(R"(SELECT "FK" FROM "fk1")"), std::vector<std::string>{"10"});
        EXPECT_EQ(database->Values(R"(SELECT "FK" FROM "fk2")"), std::vector<std::string>{"2"});
        EXPECT_EQ(database->Values(R"(SELECT "FK" FROM "fk4")"), std::vector<std::string>{"5"});
    }
}

TEST_P(LoadedScripts, APetIsBoundToTheOwnerAndKindOfItsOwnFolderUnderTheNamesTheScriptGaveThem) {
    testsupport::ScratchDirectory dir;
    const PetTables files = WritePetTables(dir);
    std::vector<DescribedFile> tables;
    for (const std::string& file : {files.otherOwner, files.pet, files.kind, files.owner})
        tables.push_back(DescribeFile(file));
    database->StartOver();
    const std::string script = Script(tables, GetParam());
    ASSERT_EQ(database->Run(script), "") << script;
    ASSERT_EQ(database->Run(R"(INSERT INTO "OWNER" VALUES ('Oslo', 1); INSERT INTO "OWNER_2" VALUES ('Rome', 2);
                               INSERT INTO "KIND" VALUES ('cat', 4);)"),
              "");
    for (const auto& [statement, refusal] : {
             // an owner of the other folder only
             std::pair{R"(INSERT INTO "PET" VALUES (1, 'Oslo', 1, 'cat'))", Refusal::ForeignKey},
             std::pair{R"(INSERT INTO "PET" VALUES (1, 'Rome', 2, 'dog'))", Refusal::ForeignKey},
             std::pair{R"(INSERT INTO "PET" VALUES (1, 'Rome', 2, 'cat'))", Refusal::None},
             std::pair{R"(UPDATE "OWNER_2" SET "Number" = 3)", Refusal::ForeignKey},
             std::pair{R"(UPDATE "KIND" SET "Kind" = 'lynx')", Refusal::ForeignKey},
             std::pair{R"(UPDATE "OWNER" SET "Number" = 3)", Refusal::None},
         }) {
        const std::string message = database->Run(statement);
        EXPECT_EQ(sqltest::RefusalOf(message), refusal) << statement << ": " << message;
    }
}

TEST_P(LoadedScripts, ARuleWhoseParentIsNotInTheScriptIsACommentThatSaysSo) {
    testsupport::ScratchDirectory dir;
    const DescribedFile pet = DescribeFile(WritePetTables(dir).pet);
    const std::string script = Script({pet}, GetParam());
    EXPECT_NE(script.find("-- Not carried: the rule 'Owned by' (Town, Owner) to OWNER.DB, which is not part of this "
                          "script.\n"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("-- Not carried: the lookup of Species in KIND.DB, which is not part of this script.\n"),
              std::string::npos)
        << script;
    EXPECT_EQ(script.find("FOREIGN KEY"), std::string::npos) << script;
    ASSERT_TRUE(Load(pet));
    EXPECT_EQ(database->Run(R"(INSERT INTO "PET" VALUES (1, 'Rome', 2, 'cat'))"), "");
}

INSTANTIATE_TEST_SUITE_P(Databases, LoadedScripts, ::testing::Values(Dialect::PostgreSql, Dialect::Sqlite),
                         [](const auto& testInfo) {
                             return testInfo.param == Dialect::PostgreSql ? "PostgreSql" : "Sqlite";
                         });

}  // namespace
