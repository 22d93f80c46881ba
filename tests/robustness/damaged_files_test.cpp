// Every table of the corpus and of the fixture writers, with its companion files, damaged many ways: cut at
// the header's boundaries, random bytes changed, counts set to absurd values. Each damaged table is described
// (with and without verifying its data) or fails, with the exit status that says which, and every failure and
// warning names its file and defect; the description is valid UTF-8 whatever bytes the files hold; another
// exception fails the test, and a crash, hang or sanitizer report fails the run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cdx_fixture_writer.h"
#include "cli/describe_command.h"
#include "dbase_fixture_writer.h"
#include "paradox_writer.h"
#include "scratch_directory.h"
#include "utf8_check.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

const fs::path kCorpus = QUARVEL_CORPUS_DIR;

struct NamedFile {
    std::string name;
    Bytes bytes;
};

// A table and the files beside it that share its name.
struct Family {
    std::string label;
    std::string tableName;
    std::vector<NamedFile> files;
};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

Bytes ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::vector<Family> CorpusFamilies(const std::string& folder, const std::set<std::string>& tableExtensions) {
    std::vector<Family> families;
    for (const auto& entry : fs::recursive_directory_iterator(kCorpus / folder)) {
        if (!entry.is_regular_file() || !tableExtensions.count(Lower(entry.path().extension().string()))) continue;
        Family family;
        family.label = fs::relative(entry.path(), kCorpus).string();
        family.tableName = entry.path().filename().string();
        const std::string stem = Lower(entry.path().stem().string());
        for (const auto& sibling : fs::directory_iterator(entry.path().parent_path()))
            if (sibling.is_regular_file() && Lower(sibling.path().stem().string()) == stem)
                family.files.push_back({sibling.path().filename().string(), ReadAll(sibling.path())});
        families.push_back(std::move(family));
    }
    return families;
}

std::uint16_t U16At(const Bytes& bytes, std::size_t at) {
    return at + 1 < bytes.size() ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8) : 0;
}

enum class FileKind {
    ParadoxHeader,
    ParadoxValidity,
    DbaseTable,
    ProductionIndex,
    CompoundIndex,
    DbaseMemo,
    FoxProMemo,
    Other
};

FileKind KindOf(const std::string& name) {
    const std::string extension = Lower(fs::path(name).extension().string());
    if (extension == ".dbf") return FileKind::DbaseTable;
    if (extension == ".val") return FileKind::ParadoxValidity;
    if (extension == ".mdx") return FileKind::ProductionIndex;
    if (extension == ".cdx") return FileKind::CompoundIndex;
    if (extension == ".dbt") return FileKind::DbaseMemo;
    if (extension == ".fpt") return FileKind::FoxProMemo;
    if (extension == ".db" || extension == ".px" ||
        (extension.size() == 4 && (extension[1] == 'x' || extension[1] == 'y') && std::isxdigit(extension[3])))
        return FileKind::ParadoxHeader;
    return FileKind::Other;
}

std::size_t HeaderLength(FileKind kind, const Bytes& bytes) {
    switch (kind) {
        case FileKind::ParadoxHeader:
            return U16At(bytes, 2);
        case FileKind::DbaseTable:
            return U16At(bytes, 8);
        case FileKind::CompoundIndex:
            return 1024;
        case FileKind::ParadoxValidity:
            return 0x35;
        default:
            return 512;
    }
}

// Lengths at which a file is cut: closely through the fixed part, then through the rest of the header, and
// around its end.
std::vector<std::size_t> Cuts(FileKind kind, const Bytes& bytes) {
    const std::size_t header = HeaderLength(kind, bytes);
    std::set<std::size_t> cuts = {header - 1, header, header + 1, bytes.size() / 2, bytes.size() - 1};
    for (std::size_t at = 0; at < 128; at += 4) cuts.insert(at);
    for (std::size_t at = 128; at < header + 64; at += 32) cuts.insert(at);
    std::vector<std::size_t> inRange;
    for (std::size_t cut : cuts)
        if (cut < bytes.size()) inRange.push_back(cut);
    return inRange;
}

// The counts, sizes and pointers of each kind's header (offset, width).
std::vector<std::pair<std::size_t, std::size_t>> CountFields(FileKind kind, const Bytes& bytes) {
    switch (kind) {
        case FileKind::ParadoxValidity: {
            // version, check count, footer and integrity block pointers; then the block's count of rules
            std::vector<std::pair<std::size_t, std::size_t>> fields = {{0x01, 1}, {0x02, 1}, {0x09, 4}, {0x0D, 4}};
            if (const std::size_t block = U16At(bytes, 0x0D)) fields.push_back({block, 2});
            return fields;
        }
        case FileKind::ParadoxHeader:
            return {{0x00, 2}, {0x02, 2}, {0x05, 1}, {0x06, 4}, {0x0A, 2}, {0x0C, 2}, {0x0E, 2}, {0x10, 2}, {0x1E, 2},
                    {0x20, 1}, {0x21, 2}, {0x23, 2}, {0x39, 1}, {0x3D, 1}, {0x4D, 2}, {0x51, 2}, {0x64, 2}};
        case FileKind::DbaseTable:
            // record count, header and record length, the first descriptor's width and decimals (both layouts)
            return {{4, 4}, {8, 2}, {10, 2}, {48, 1}, {49, 1}, {100, 1}, {101, 1}};
        case FileKind::ProductionIndex:
            return {{20, 2}, {22, 2}, {25, 1}, {26, 1}, {28, 2}, {544, 4}};
        case FileKind::CompoundIndex:
            // root, key length, options; then the tag directory's node (at 1024 in most files): key count,
            // right sibling, entry bit widths and size, the first entry (a tag header's offset)
            return {{0, 4}, {12, 2}, {14, 1}, {1026, 2}, {1032, 4}, {1044, 1}, {1047, 1}, {1048, 4}};
        case FileKind::DbaseMemo:
            return {{0, 4}, {4, 4}, {20, 2}};
        case FileKind::FoxProMemo:
            return {{0, 4}, {6, 2}};
        case FileKind::Other:
            return {{0, 1}, {0, 2}};
    }
    return {};
}

std::vector<Bytes> Damaged(const Bytes& original, FileKind kind, std::mt19937& random) {
    std::vector<Bytes> copies;
    if (original.empty()) return copies;
    for (std::size_t cut : Cuts(kind, original))
        copies.emplace_back(original.begin(), original.begin() + static_cast<std::ptrdiff_t>(cut));

    for (const auto& [offset, width] : CountFields(kind, original)) {
        if (offset + width > original.size()) continue;
        for (std::uint32_t value : {0u, 1u, 0x7FFFFFFFu, 0x80000000u, 0xFFFFFFFFu}) {
            Bytes copy = original;
            for (std::size_t i = 0; i < width; ++i) copy[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
            if (width < 4 && value == 0x80000000u) copy[offset + width - 1] = 0x80;  // the sign bit of a short
            copies.push_back(std::move(copy));
        }
    }

    const std::size_t headerEnd = std::min(original.size(), HeaderLength(kind, original) + 64);
    for (int round = 0; round < 24; ++round) {
        Bytes copy = original;
        const std::size_t limit = round % 3 == 2 || headerEnd == 0 ? original.size() : headerEnd;
        const auto changes = 1 + random() % 8;
        for (std::uint32_t change = 0; change < changes; ++change)
            copy[random() % limit] = static_cast<std::uint8_t>(random());
        copies.push_back(std::move(copy));
    }
    return copies;
}

// The table's header and those of its primary and secondary indexes are read whole; index trees need only exist.
bool HeaderIsReadWhole(const std::string& name) {
    const FileKind kind = KindOf(name);
    const bool indexTree = Lower(fs::path(name).extension().string()).rfind(".y", 0) == 0;
    return kind == FileKind::DbaseTable || (kind == FileKind::ParadoxHeader && !indexTree);
}

// What quarvel-print --describe gives for one table: its exit status, what it says on standard error, and the
// errors and warnings of its description.
struct DescribeOutcome {
    int status = -1;
    std::string out;
    std::string err;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

DescribeOutcome DescribeTable(const std::string& path, bool verify) {
    std::ostringstream out, err;
    DescribeOutcome outcome;
    outcome.status = cli::RunDescribe({cli::DescribeFormat::Text, "", {path}, verify}, out, err, {});
    outcome.out = out.str();
    outcome.err = err.str();
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("  Error: ", 0) == 0) outcome.errors.push_back(line.substr(9));
        if (line.rfind("  Warning: ", 0) == 0) outcome.warnings.push_back(line.substr(11));
    }
    return outcome;
}

// A message that names a file of the table (one of its family, or one it lacks) and, after it, a defect.
bool NamesATableFileAndItsDefect(const std::string& message, const Family& family) {
    const auto colon = message.find(": ");
    if (colon == std::string::npos || colon + 2 == message.size()) return false;
    const fs::path named = message.substr(0, colon);
    return !named.has_parent_path() &&
           Lower(named.stem().string()) == Lower(fs::path(family.tableName).stem().string());
}

bool NamesFile(const std::vector<std::string>& messages, const std::string& fileName) {
    return std::any_of(messages.begin(), messages.end(),
                       [&](const std::string& message) { return message.rfind(fileName + ": ", 0) == 0; });
}

// Describes the table as quarvel-print --describe does, with and without verifying its data. A table that cannot
// be read ends with status 1 and its error, in the description and on standard error; one that can with
// status 0. Every error and warning names a file of the table and its defect. A file cut inside a header that
// is read whole is named (headerCut).
void ExpectCleanOutcome(const Family& family, const std::string& path, const std::string& damagedFile, bool headerCut) {
    for (bool verify : {false, true}) {
        SCOPED_TRACE(verify ? "verifying" : "describing");
        DescribeOutcome outcome;
        try {
            outcome = DescribeTable(path, verify);
        } catch (const std::exception& error) {
            ADD_FAILURE() << "not a database error: " << error.what();
            continue;
        }
        EXPECT_TRUE(testsupport::IsValidUtf8(outcome.out)) << outcome.out;
        EXPECT_TRUE(testsupport::IsValidUtf8(outcome.err)) << outcome.err;
        EXPECT_LE(outcome.errors.size(), 1u);
        EXPECT_EQ(outcome.status, outcome.errors.empty() ? 0 : 1);
        EXPECT_EQ(outcome.err,
                  outcome.errors.empty() ? "" : "quarvel-print: " + path + ": " + outcome.errors.front() + "\n");
        for (const auto& message : outcome.errors) EXPECT_TRUE(NamesATableFileAndItsDefect(message, family)) << message;
        for (const auto& message : outcome.warnings)
            EXPECT_TRUE(NamesATableFileAndItsDefect(message, family)) << message;
        EXPECT_TRUE(!headerCut || NamesFile(outcome.errors, damagedFile) || NamesFile(outcome.warnings, damagedFile))
            << damagedFile << " was cut inside its header";
    }
}

void DamageEachFile(const Family& family) {
    std::cout << "damaging " << family.label << std::endl;  // names the family should the run crash
    SCOPED_TRACE(family.label);
    testsupport::ScratchDirectory dir;
    for (const NamedFile& file : family.files) dir.Write(file.name, file.bytes);
    const std::string tablePath = dir.Path() + "/" + family.tableName;
    std::mt19937 random(20261212);
    for (const NamedFile& file : family.files) {
        SCOPED_TRACE(file.name);
        const FileKind kind = KindOf(file.name);
        const std::size_t headerLength = HeaderIsReadWhole(file.name) ? HeaderLength(kind, file.bytes) : 0;
        const std::vector<Bytes> copies = Damaged(file.bytes, kind, random);
        for (std::size_t i = 0; i < copies.size(); ++i) {
            SCOPED_TRACE("damaged copy " + std::to_string(i));
            dir.Write(file.name, copies[i]);
            ExpectCleanOutcome(family, tablePath, file.name, copies[i].size() < headerLength);
        }
        // A file may also be missing altogether.
        fs::remove(dir.Path() + "/" + file.name);
        if (file.name != family.tableName) ExpectCleanOutcome(family, tablePath, file.name, false);
        dir.Write(file.name, file.bytes);
    }
}

Family FamilyIn(const testsupport::ScratchDirectory& dir, const std::string& label, const std::string& tableName) {
    Family family{label, tableName, {}};
    for (const auto& entry : fs::directory_iterator(dir.Path()))
        family.files.push_back({entry.path().filename().string(), ReadAll(entry.path())});
    return family;
}

// A Paradox table with every companion: primary index, secondary indexes with their trees, checks and
// referential integrity (to tables that are not there), blobs.
Family ParadoxFixture() {
    testsupport::PxTable spec;
    spec.fields = {{"Id", 0x16, 4}, {"Name", 0x01, 20}, {"Amount", 0x05, 8}, {"Notes", 0x0C, 10}};
    spec.keyFields = 1;
    spec.recordCount = 3;
    spec.checks = {
        {2, true, testsupport::EncodeNumber(1), testsupport::EncodeNumber(2), testsupport::EncodeNumber(1.5), "#.##"}};
    spec.indexes = {{{2}, "", true, 0, false}, {{2, 3}, "Both", true, 0x01, false}};
    spec.references = {{"Owner", "OWNER.DB", true, {1, 2}, {1, 2}}};
    spec.dependents = {{"Items", "ITEMS.DB", {2}}};
    const testsupport::ScratchDirectory dir;
    testsupport::WriteParadoxTable(dir, "FIX", spec);
    return FamilyIn(dir, "Paradox fixture", "FIX.DB");
}

// A level-7 dBASE table with field properties, a production index of two tags and a memo file.
Family DbaseFixture() {
    testsupport::DbfLayout layout;
    layout.version = 0x8C;
    layout.recordCount = 2;
    layout.level7DriverName = "DBWINUS0";
    layout.productionIndex = true;
    layout.fields = {{"ID", 'I', 4}, {"NAME", 'C', 20}, {"NOTES", 'M', 10}, {"PRICE", 'N', 10, 2}};
    layout.properties = {{0, 1, 1, {}}, {1, 2, 4, {'n', '/', 'a'}}};
    const testsupport::ScratchDirectory dir;
    dir.Write("FIX.DBF", testsupport::BuildDbf(layout));
    dir.Write("FIX.MDX", testsupport::BuildMdx({{"ID", "ID", "", true, false}, {"NAME", "UPPER(NAME)", "ID>1"}}));
    dir.Write("FIX.DBT", testsupport::BuildDbt(512));
    return FamilyIn(dir, "dBASE fixture", "FIX.DBF");
}

// A Visual FoxPro table with a structural index of three tags over two directory leaves, nullable and
// auto-increment fields, a memo file and a database container.
Family FoxProFixture() {
    testsupport::DbfLayout layout;
    layout.version = 0x31;
    layout.recordCount = 2;
    layout.languageDriverId = 0x03;
    layout.productionIndex = true;
    layout.databaseContainer = "shop.dbc";
    layout.fields = {
        {"ID", 'I', 4, 0, 0x0C, 3, 1}, {"NAME", 'C', 20, 0, 0x02}, {"NOTES", 'M', 4}, {"_NullFlags", '0', 1, 0, 0x05}};
    const testsupport::ScratchDirectory dir;
    dir.Write("FIX.DBF", testsupport::BuildDbf(layout));
    dir.Write("FIX.CDX", testsupport::BuildCdx({{{"ID", "id", "", false, true, false},
                                                 {"NAME", "upper(name)", "", false, false, true},
                                                 {"NAMED", "name", "!DELETED()", true, false, false}},
                                                2})
                             .bytes);
    dir.Write("FIX.FPT", testsupport::BuildFpt(64));
    dir.Write("SHOP.DBC", testsupport::BuildDbf({}));
    return FamilyIn(dir, "FoxPro fixture", "FIX.DBF");
}

TEST(DamagedFiles, FixtureTablesOpenOrFailCleanly) {
    DamageEachFile(ParadoxFixture());
    DamageEachFile(DbaseFixture());
    DamageEachFile(FoxProFixture());
}

class DamagedCorpusFiles : public testing::Test {
  protected:
    void SetUp() override {
        if (!fs::is_directory(kCorpus)) GTEST_SKIP() << "no corpus at " << kCorpus;
    }
};

TEST_F(DamagedCorpusFiles, ParadoxTablesOpenOrFailCleanly) {
    const auto families = CorpusFamilies("paradox", {".db"});
    EXPECT_GT(families.size(), 50u);
    for (const Family& family : families) DamageEachFile(family);
}

TEST_F(DamagedCorpusFiles, DbaseTablesOpenOrFailCleanly) {
    const auto families = CorpusFamilies("dbase", {".dbf"});
    EXPECT_GT(families.size(), 100u);
    for (const Family& family : families) DamageEachFile(family);
}

}  // namespace
