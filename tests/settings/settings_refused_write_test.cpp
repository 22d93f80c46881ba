// A write the file system refuses raises "Unable to write to <file>" and leaves the old file as it was; so does a
// refused replacement that holds several writes, which then writes none of them.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "case_name.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "settings/settings_writes.h"
#include "settings_bytes.h"

namespace fs = std::filesystem;

namespace {

const std::string kOldSettings = "[Options]\nPrintGrid=1\n\n[Passwords]\nPassword_0=secret\n";

// Lowers the largest file this process may write, so that writing fails part way even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        // Without this the kernel ends the process instead of failing the write.
        savedHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = saved_;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, savedHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

  private:
    rlimit saved_{};
    void (*savedHandler_)(int) = SIG_DFL;
};

struct RefusingSetup {
    std::string settingsPath;
    fs::path keptFile;  // must come out of the failed write unchanged
    bool settingsFileExists = true;
    std::shared_ptr<void> restore;  // undoes a process-wide change when the test ends
};

struct RefusalCase {
    const char* name;
    bool stopsOnlyUnprivilegedUsers;  // root writes into read-only folders
    std::function<RefusingSetup(const testsupport::ScratchDirectory&)> prepare;
};

class RefusedWriteTest : public testing::TestWithParam<RefusalCase> {};

TEST_P(RefusedWriteTest, RaisesTheErrorAndKeepsTheOldFile) {
    const RefusalCase& c = GetParam();
    if (c.stopsOnlyUnprivilegedUsers && ::geteuid() == 0) {
        GTEST_SKIP() << "permissions do not stop root";
    }
    testsupport::ScratchDirectory folder;
    const RefusingSetup setup = c.prepare(folder);
    const std::string keptBytes = ReadBytes(setup.keptFile);
    const std::string listing = FolderListing(folder.Path());

    SettingsFile settings(setup.settingsPath);
    SettingsWrites several;
    several.WriteText("FONT", "Name", "Courier");
    several.WriteFlag("Options", "PrintGrid", false);
    std::vector<std::pair<const char*, std::function<void()>>> writes = {
        {"WriteText", [&] { settings.WriteText("Options", "PrintGrid", "0"); }},
        {"WriteAll", [&] { settings.WriteAll(several); }}};
    if (setup.settingsFileExists) writes.emplace_back("DeleteSection", [&] { settings.DeleteSection("Passwords"); });

    for (const auto& [operation, write] : writes) {
        SCOPED_TRACE(operation);
        try {
            write();
            ADD_FAILURE() << "the write was not refused";
        } catch (const ESettingsWriteError& error) {
            EXPECT_STREQ(error.what(), ("Unable to write to " + setup.settingsPath).c_str());
        }
        EXPECT_EQ(ReadBytes(setup.keptFile), keptBytes);
        EXPECT_EQ(FolderListing(folder.Path()), listing) << "no temporary file stays behind";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedWriteTest,
    testing::Values(RefusalCase{"ReadOnlyFolder", true,
                                [](const testsupport::ScratchDirectory& folder) {
                                    const std::string path = folder.File("QUARVL13.INI");
                                    WriteBytes(path, kOldSettings);
                                    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);
                                    return RefusingSetup{path, path, true, nullptr};
                                }},
                    RefusalCase{
                        "FolderIsARegularFile", false,
                        [](const testsupport::ScratchDirectory& folder) {
                            const fs::path notAFolder = folder.File("quarvel");
                            WriteBytes(notAFolder, "not a folder\n");
                            return RefusingSetup{(notAFolder / "QUARVL13.INI").string(), notAFolder, false, nullptr};
                        }},
                    RefusalCase{"FileSizeLimitReachedWhileWriting", false,
                                [](const testsupport::ScratchDirectory& folder) {
                                    const std::string path = folder.File("QUARVL13.INI");
                                    WriteBytes(path, kOldSettings);
                                    return RefusingSetup{path, path, true, std::make_shared<FileSizeLimit>(8)};
                                }}),
    CaseName<RefusalCase>);

// Replacing a file that cannot be read would lose what it holds.
TEST(RefusedWrite, UnreadableFileIsNotReplaced) {
    if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    WriteBytes(path, kOldSettings);
    fs::permissions(path, fs::perms::owner_write);
    EXPECT_THROW(SettingsFile(path).WriteText("Options", "PrintGrid", "0"), ESettingsWriteError);
    fs::permissions(path, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(path), kOldSettings);
}

TEST(RefusedWrite, SettingsPathNamingAFolderIsNotReplaced) {
    testsupport::ScratchDirectory folder;
    const fs::path path = folder.File("QUARVL13.INI");
    fs::create_directory(path);
    WriteBytes(path / "inside", "kept");
    SettingsFile settings(path.string());
    EXPECT_EQ(settings.ReadText("Options", "PrintGrid", "default"), "default");
    EXPECT_THROW(settings.WriteText("Options", "PrintGrid", "0"), ESettingsWriteError);
    EXPECT_EQ(ReadBytes(path / "inside"), "kept");
}

}  // namespace
