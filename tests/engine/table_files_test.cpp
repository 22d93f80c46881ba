// A table's files are opened once each, however often describing and verifying read them; a companion that
// cannot be opened is a warning beside the table, the table's own file an error naming it.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "dbase_fixture_writer.h"
#include "engine/errors.h"
#include "engine/file_source.h"
#include "engine/read_table.h"
#include "engine/session.h"
#include "engine/table_files.h"
#include "paradox_data_blocks.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDirectory;

// A keyed Paradox table of 100 records with a blob field, checks, two secondary indexes and their trees.
std::string WriteParadoxFamily(const ScratchDirectory& dir) {
    testsupport::PxTable spec;
    spec.fields = {{"Id", 0x04, 4}, {"Notes", 0x0C, 20}, {"Name", 0x01, 10}};
    spec.keyFields = 1;
    spec.recordCount = 100;
    spec.checks = {{2, true, {}, {}, testsupport::EncodeAlpha("none", 10), ""}};
    spec.indexes = {{{3}, "", true, 0, false}, {{3}, "ByName", true, 0x01, false}};
    testsupport::WriteParadoxTable(dir, "T", spec);
    return dir.Write("T.DB", testsupport::WithDataBlocks(testsupport::ParadoxTableHeader(spec), spec.recordCount));
}

// A dBASE IV table of 4 records with its memo file and a production index of one tag.
std::string WriteDbaseFamily(const ScratchDirectory& dir) {
    testsupport::DbfLayout layout;
    layout.version = 0x8B;
    layout.recordCount = 4;
    layout.productionIndex = true;
    layout.fields = {{"NAME", 'C', 10}, {"NOTES", 'M', 10}};
    dir.Write("T.DBT", testsupport::BuildDbt(512));
    dir.Write("T.MDX", testsupport::BuildMdx({{"NAME", "NAME", "", false, false}}));
    return dir.Write("T.DBF", testsupport::BuildDbf(layout));
}

// Opens files as the engine does, counting the opens of each file name; refuses the one named refused.
class CountingOpener {
  public:
    explicit CountingOpener(std::string refused = {}) : refused_(std::move(refused)) {}

    engine::TableFiles::Opener Opener() {
        return [this](const std::string& path) -> engine::Parsed<std::unique_ptr<engine::ByteSource>> {
            const std::string name = fs::path(path).filename().string();
            ++opens[name];
            if (name == refused_) return engine::ReadError::Unreadable("cannot open the file (Permission denied)");
            return engine::OpenFileSource(path);
        };
    }

    std::map<std::string, int> opens;

  private:
    std::string refused_;
};

engine::TableDescription ReadVerified(const std::string& path, CountingOpener& opener) {
    engine::Session session;
    engine::TableFiles files(path, session.Folders(), opener.Opener());
    return engine::ReadTable(files, session, engine::OpenOptions{true});
}

std::vector<std::string> WarningTexts(const engine::TableDescription& description) {
    std::vector<std::string> texts;
    for (const auto& warning : description.warnings) texts.push_back(warning.Text());
    return texts;
}

struct FamilyCase {
    const char* label;
    std::string (*write)(const ScratchDirectory&);
    std::map<std::string, int> opens;
};

const std::vector<FamilyCase> kFamilies = {
    {"Paradox", WriteParadoxFamily, {{"T.DB", 1}, {"T.PX", 1}, {"T.X03", 1}, {"T.XG0", 1}, {"T.VAL", 1}, {"T.MB", 1}}},
    {"dBASE", WriteDbaseFamily, {{"T.DBF", 1}, {"T.DBT", 1}, {"T.MDX", 1}}},
};

TEST(TableFiles, DescribingAndVerifyingOpenEachFileOnce) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.label);
        ScratchDirectory dir;
        const std::string path = c.write(dir);
        CountingOpener opener;
        const auto description = ReadVerified(path, opener);
        EXPECT_EQ(WarningTexts(description), std::vector<std::string>());
        EXPECT_EQ(opener.opens, c.opens);
    }
}

TEST(TableFiles, ACompanionThatCannotBeOpenedIsAWarning) {
    struct Case {
        std::string (*write)(const ScratchDirectory&);
        std::string refused;
        std::string warning;
    };
    const std::vector<Case> cases = {
        {WriteParadoxFamily, "T.PX", "T.PX: cannot open the file (Permission denied)"},
        {WriteParadoxFamily, "T.X03", "T.X03: cannot open the file (Permission denied)"},
        {WriteParadoxFamily, "T.VAL", "T.VAL: cannot open the file (Permission denied)"},
        {WriteParadoxFamily, "T.MB", "T.MB: cannot open the file (Permission denied)"},
        {WriteDbaseFamily, "T.DBT", "T.DBT: cannot open the file (Permission denied)"},
        {WriteDbaseFamily, "T.MDX", "T.MDX: cannot open the file (Permission denied)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.refused);
        ScratchDirectory dir;
        const std::string path = c.write(dir);
        CountingOpener opener(c.refused);
        const auto description = ReadVerified(path, opener);
        EXPECT_EQ(WarningTexts(description), std::vector<std::string>{c.warning});
        EXPECT_EQ(opener.opens[c.refused], 1) << "tried again";
    }
}

TEST(TableFiles, ATableThatCannotBeOpenedIsAnErrorNamingIt) {
    for (const auto& c : kFamilies) {
        SCOPED_TRACE(c.label);
        ScratchDirectory dir;
        const std::string path = c.write(dir);
        const std::string name = fs::path(path).filename().string();
        CountingOpener opener(name);
        try {
            ReadVerified(path, opener);
            ADD_FAILURE() << "opened";
        } catch (const engine::EDatabaseError& error) {
            EXPECT_EQ(error.what(), name + ": cannot open the file (Permission denied)");
        }
        EXPECT_EQ(opener.opens, (std::map<std::string, int>{{name, 1}}));
    }
}

// A named pipe would keep open() waiting for a writer that never comes: it is refused without being opened.
TEST(FileSource, FilesThatCannotBeReadGiveTheSystemsReasonOrWhatTheyAre) {
    ScratchDirectory dir;
    const std::string pipe = dir.Path() + "/T.DBF";
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const struct {
        std::string path;
        std::string detail;
    } cases[] = {
        {dir.Path() + "/absent.db", "cannot open the file (No such file or directory)"},
        {dir.Path(), "is a folder, not a regular file"},
        {"/dev/null", "is a device, not a regular file"},
        {pipe, "is a named pipe, not a regular file"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        const auto file = engine::OpenFileSource(c.path);
        ASSERT_FALSE(file);
        EXPECT_EQ(file.defect(), (engine::ReadError{engine::ReadError::Kind::Unreadable, c.detail}));
    }
}

// A file held open and bytes in memory read alike: never past the end, however much is asked for.
TEST(FileSource, ReadsStopAtTheEndLikeBytesInMemory) {
    const std::vector<std::uint8_t> bytes = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    ScratchDirectory dir;
    const auto file = engine::OpenFileSource(dir.Write("ten.bin", bytes));
    ASSERT_TRUE(file) << file.defect();
    const engine::MemorySource memory(bytes);
    const struct {
        std::uint64_t offset;
        std::size_t count;
        std::vector<std::uint8_t> expected;
    } cases[] = {
        {0, 3, {1, 2, 3}}, {7, 3, {8, 9, 10}},         {8, 1000000000, {9, 10}},
        {10, 1, {}},       {~std::uint64_t{0}, 4, {}}, {3, 0, {}},
    };
    for (const engine::ByteSource* source :
         {static_cast<const engine::ByteSource*>(file->get()), static_cast<const engine::ByteSource*>(&memory)}) {
        EXPECT_EQ(source->Size(), 10u);
        for (const auto& c : cases)
            EXPECT_EQ(source->ReadAt(c.offset, c.count), c.expected) << "at " << c.offset << ", " << c.count;
    }
}

}  // namespace
