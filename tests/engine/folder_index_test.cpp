// Companion files are found through an index of the folder that is listed again whenever the folder changes.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

#include "engine/table_files.h"
#include "scratch_directory.h"

namespace {

namespace fs = std::filesystem;
using testsupport::ScratchDirectory;

TEST(FolderIndex, CompanionsAmongManyFilesMatchWithoutRegardToCase) {
    ScratchDirectory dir;
    for (int i = 0; i < 2000; ++i) dir.Write("T" + std::to_string(i) + ".db", {0});
    const std::string table = dir.Write("Orders.DB", {0});
    dir.Write("ORDERS.px", {0});
    dir.Write("orders.X02", {0});
    dir.Write("orders.XG0", {0});
    dir.Write("orders2.X03", {0});
    const engine::TableFiles files(table);
    EXPECT_EQ(files.Companion(".PX"), dir.Path() + "/ORDERS.px");
    EXPECT_EQ(files.Companions(".X??"),
              (std::vector<std::string>{dir.Path() + "/orders.X02", dir.Path() + "/orders.XG0"}));
    EXPECT_EQ(files.Companions(".XG?"), (std::vector<std::string>{dir.Path() + "/orders.XG0"}));
    EXPECT_EQ(files.Companion(".VAL"), std::nullopt);
}

TEST(FolderIndex, AFolderThatChangesIsListedAgain) {
    ScratchDirectory dir;
    const std::string table = dir.Write("T.DB", {0});
    // A folder untouched for an hour may be served from its last listing...
    fs::last_write_time(dir.Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(engine::TableFiles(table).Companion(".PX"), std::nullopt);
    EXPECT_EQ(engine::TableFiles(table).Companion(".PX"), std::nullopt);
    // ...until a file is added to it, or removed.
    dir.Write("t.px", {0});
    EXPECT_EQ(engine::TableFiles(table).Companion(".PX"), dir.Path() + "/t.px");
    fs::last_write_time(dir.Path(), fs::file_time_type::clock::now() - std::chrono::hours(1));
    EXPECT_EQ(engine::TableFiles(table).Companion(".PX"), dir.Path() + "/t.px");
    fs::remove(dir.Path() + "/t.px");
    EXPECT_EQ(engine::TableFiles(table).Companion(".PX"), std::nullopt);
}

}  // namespace
