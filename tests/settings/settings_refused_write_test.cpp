// A write the file system refuses raises "Unable to write to <file>" and leaves the old file as it was; so does a
// refused replacement that holds several writes, which then writes none of them.

#include <gtest/gtest.h>

#include <grp.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

enum class WriteOutcome { Refused, Written, OtherFailure, NoUnprivilegedRun };

// Writes the settings file in a child process that file permissions stop, as they stop any user: root gives up
// its groups and takes an unprivileged user and group there, after handing it the folder and what lies in it.
WriteOutcome WriteAsTheFolderOwner(const testsupport::ScratchDirectory& folder, const std::string& settingsPath) {
    constexpr uid_t kUnprivilegedId = 65534;  // "nobody"
    const bool root = ::geteuid() == 0;
    if (root) {
        for (const auto& entry : fs::directory_iterator(folder.Path()))
            if (::chown(entry.path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0)
                return WriteOutcome::NoUnprivilegedRun;
        if (::chown(folder.Path().c_str(), kUnprivilegedId, kUnprivilegedId) != 0)
            return WriteOutcome::NoUnprivilegedRun;
    }
    const pid_t child = ::fork();
    if (child == 0) {
        if (root &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0 ||
             ::setresuid(kUnprivilegedId, kUnprivilegedId, kUnprivilegedId) != 0))
            ::_exit(static_cast<int>(WriteOutcome::NoUnprivilegedRun));
        try {
            SettingsFile(settingsPath).WriteText("Options", "PrintGrid", "0");
            ::_exit(static_cast<int>(WriteOutcome::Written));
        } catch (const ESettingsWriteError&) {
            ::_exit(static_cast<int>(WriteOutcome::Refused));
        } catch (...) {
            ::_exit(static_cast<int>(WriteOutcome::OtherFailure));
        }
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status)) return WriteOutcome::OtherFailure;
    return static_cast<WriteOutcome>(WEXITSTATUS(status));
}

// Replacing a file that cannot be read would lose what it holds. Root reads every file, so the write runs as
// a user that cannot; the same user replaces a readable file beside it, so the refusal is the unreadable file's.
TEST(RefusedWrite, UnreadableFileIsNotReplaced) {
    testsupport::ScratchDirectory folder;
    const std::string readable = folder.File("READABLE.INI");
    const std::string unreadable = folder.File("QUARVL13.INI");
    WriteBytes(readable, kOldSettings);
    WriteBytes(unreadable, kOldSettings);
    fs::permissions(unreadable, fs::perms::owner_write);

    EXPECT_EQ(WriteAsTheFolderOwner(folder, readable), WriteOutcome::Written);
    EXPECT_EQ(WriteAsTheFolderOwner(folder, unreadable), WriteOutcome::Refused);
    fs::permissions(unreadable, fs::perms::owner_read, fs::perm_options::add);
    EXPECT_EQ(ReadBytes(unreadable), kOldSettings);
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
