// Companion files are found through the session's listings of folders: a folder is listed again whenever it
// changes, and each session keeps listings of its own.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/folder_listings.h"
#include "engine/table_files.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDirectory;

// Sets a folder's time stamp back an hour, as if nothing had changed in it since.
void MakeQuiet(const ScratchDirectory& dir) {
    fs::last_write_time(dir.Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
}

// Adds a file to a quiet folder without changing its time stamp: only a new listing can see it.
void AddUnnoticed(const ScratchDirectory& dir, const std::string& name) {
    const auto stamp = fs::last_write_time(dir.Path());
    dir.Write(name, {0});
    fs::last_write_time(dir.Path(), stamp);
}

std::optional<std::string> PrimaryIndexOf(const std::string& table, engine::FolderListings& folders) {
    return engine::TableFiles(table, folders).Companion(".PX");
}

TEST(FolderIndex, CompanionsAmongManyFilesMatchWithoutRegardToCase) {
    ScratchDirectory dir;
    for (int i = 0; i < 2000; ++i) dir.Write("T" + std::to_string(i) + ".db", {0});
    const std::string table = dir.Write("Orders.DB", {0});
    dir.Write("ORDERS.px", {0});
    dir.Write("orders.X02", {0});
    dir.Write("orders.XG0", {0});
    dir.Write("orders2.X03", {0});
    engine::FolderListings folders;
    const engine::TableFiles files(table, folders);
    EXPECT_EQ(files.Companion(".PX"), dir.Path() + "/ORDERS.px");
    EXPECT_EQ(files.Companions(".X??"),
              (std::vector<std::string>{dir.Path() + "/orders.X02", dir.Path() + "/orders.XG0"}));
    EXPECT_EQ(files.Companions(".XG?"), (std::vector<std::string>{dir.Path() + "/orders.XG0"}));
    EXPECT_EQ(files.Companion(".VAL"), std::nullopt);
}

TEST(FolderIndex, AFolderThatChangesIsListedAgain) {
    ScratchDirectory dir;
    const std::string table = dir.Write("T.DB", {0});
    engine::FolderListings folders;
    // A folder untouched for an hour may be served from its last listing...
    MakeQuiet(dir);
    EXPECT_EQ(PrimaryIndexOf(table, folders), std::nullopt);
    EXPECT_EQ(PrimaryIndexOf(table, folders), std::nullopt);
    // ...until a file is added to it, or removed.
    dir.Write("t.px", {0});
    EXPECT_EQ(PrimaryIndexOf(table, folders), dir.Path() + "/t.px");
    MakeQuiet(dir);
    EXPECT_EQ(PrimaryIndexOf(table, folders), dir.Path() + "/t.px");
    fs::remove(dir.Path() + "/t.px");
    EXPECT_EQ(PrimaryIndexOf(table, folders), std::nullopt);
}

TEST(FolderIndex, AQuietFolderIsListedOncePerSession) {
    ScratchDirectory dir;
    const std::string table = dir.Write("T.DB", {0});
    MakeQuiet(dir);
    engine::FolderListings session;
    EXPECT_EQ(PrimaryIndexOf(table, session), std::nullopt);
    AddUnnoticed(dir, "T.PX");
    EXPECT_EQ(PrimaryIndexOf(table, session), std::nullopt) << "listed again";
    engine::FolderListings otherSession;
    EXPECT_EQ(PrimaryIndexOf(table, otherSession), dir.Path() + "/T.PX") << "listings shared between sessions";
}

TEST(FolderIndex, BeyondItsLimitASessionDropsTheListingMadeLongestAgo) {
    constexpr int kMoreThanKept = 65;
    std::vector<std::unique_ptr<ScratchDirectory>> dirs;
    std::vector<std::string> tables;
    engine::FolderListings folders;
    for (int i = 0; i < kMoreThanKept; ++i) {
        dirs.push_back(std::make_unique<ScratchDirectory>());
        tables.push_back(dirs.back()->Write("T.DB", {0}));
        MakeQuiet(*dirs.back());
        EXPECT_EQ(PrimaryIndexOf(tables.back(), folders), std::nullopt);
    }
    AddUnnoticed(*dirs.front(), "T.PX");
    AddUnnoticed(*dirs.back(), "T.PX");
    EXPECT_EQ(PrimaryIndexOf(tables.front(), folders), dirs.front()->Path() + "/T.PX") << "the oldest was kept";
    EXPECT_EQ(PrimaryIndexOf(tables.back(), folders), std::nullopt) << "the newest was dropped";
}

}  // namespace
