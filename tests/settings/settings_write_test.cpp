// Writing: where new keys and sections go, and that every line the write does not change stays as it was.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <string>

#include "case_name.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "settings_bytes.h"

namespace fs = std::filesystem;

namespace {

struct WriteCase {
    const char* name;
    std::string before;  // the file before the write, when fileExists
    bool fileExists;
    std::function<void(SettingsFile&)> write;
    std::string after;
};

class SettingsWriteTest : public testing::TestWithParam<WriteCase> {};

TEST_P(SettingsWriteTest, LeavesTheExpectedFile) {
    const WriteCase& c = GetParam();
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    if (c.fileExists) WriteBytes(path, c.before);
    SettingsFile settings(path);
    c.write(settings);
    EXPECT_EQ(ReadBytes(path), c.after);
    EXPECT_EQ(FolderListing(folder.Path()), "QUARVL13.INI\n") << "no temporary file stays behind";
}

WriteCase FromNothing(const char* name, std::function<void(SettingsFile&)> write, std::string after) {
    return {name, "", false, std::move(write), std::move(after)};
}

WriteCase Changing(const char* name, std::string before, std::function<void(SettingsFile&)> write, std::string after) {
    return {name, std::move(before), true, std::move(write), std::move(after)};
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SettingsWriteTest,
    testing::Values(
        FromNothing(
            "SectionsInOrderOfFirstWrite",
            [](SettingsFile& s) {
                s.WriteText("FONT", "Name", "Arial");
                s.WriteNumber("Order", "Number", 0);
                s.WriteFlag("Options", "PrintGrid", true);
                s.WriteNumber("FONT", "Size", 10);
            },
            "[FONT]\nName=Arial\nSize=10\n\n[Order]\nNumber=0\n\n[Options]\nPrintGrid=1\n"),
        FromNothing(
            "NumberAndFlagForms",
            [](SettingsFile& s) {
                s.WriteNumber("S", "Negative", -2147483647 - 1);
                s.WriteFlag("S", "Off", false);
                s.WriteFlag("S", "On", true);
            },
            "[S]\nNegative=-2147483648\nOff=0\nOn=1\n"),
        FromNothing(
            "LineBreakEndsTheValue",
            [](SettingsFile& s) { s.WriteText("System", "LastDirectory", "/tmp/a\n[Options]\nPrintGrid=0"); },
            "[System]\nLastDirectory=/tmp/a\n"),
        Changing(
            "ExistingKeyChangedInItsOwnLine", "[FONT]\nName=Arial\nSize=10\n[Options]\n",
            [](SettingsFile& s) { s.WriteNumber("FONT", "Size", 12); }, "[FONT]\nName=Arial\nSize=12\n[Options]\n"),
        Changing(
            "ChangedLineKeepsWhatPrecedesTheValue", "[font]\n  size = 10  \n",
            [](SettingsFile& s) { s.WriteNumber("FONT", "Size", 12); }, "[font]\n  size = 12\n"),
        Changing(
            "EmptyValueFilled", "[Options]\nIndexChar=\n",
            [](SettingsFile& s) { s.WriteText("Options", "IndexChar", "*"); }, "[Options]\nIndexChar=*\n"),
        Changing(
            "NewKeyLastInItsSection", "[FONT]\nName=Arial\n\n; the options\n[Options]\nPrintGrid=1\n",
            [](SettingsFile& s) { s.WriteNumber("FONT", "Size", 10); },
            "[FONT]\nName=Arial\nSize=10\n\n; the options\n[Options]\nPrintGrid=1\n"),
        Changing(
            "NewKeyInEmptySection", "[FONT]\n[Options]\n", [](SettingsFile& s) { s.WriteNumber("FONT", "Size", 9); },
            "[FONT]\nSize=9\n[Options]\n"),
        Changing(
            "NewKeyInFirstOfTwoSections", "[Order]\nName=1\n[ORDER]\nType=2\n",
            [](SettingsFile& s) { s.WriteNumber("Order", "Size", 3); }, "[Order]\nName=1\nSize=3\n[ORDER]\nType=2\n"),
        Changing(
            "NewKeyAfterLastLineWithoutBreak", "[FONT]\nName=Arial",
            [](SettingsFile& s) { s.WriteNumber("FONT", "Size", 10); }, "[FONT]\nName=Arial\nSize=10\n"),
        Changing(
            "NewSectionAtTheEnd", "; settings\n[FONT]\nName=Arial\n",
            [](SettingsFile& s) { s.WriteText("System", "LastDirectory", "/data"); },
            "; settings\n[FONT]\nName=Arial\n\n[System]\nLastDirectory=/data\n"),
        Changing(
            "NewSectionAfterBlankLastLine", "[FONT]\nName=Arial\n\n",
            [](SettingsFile& s) { s.WriteText("System", "LastDirectory", "/data"); },
            "[FONT]\nName=Arial\n\n[System]\nLastDirectory=/data\n"),
        Changing(
            "CrLfFileGetsCrLfLines", "[FONT]\r\nName=Arial\r\n",
            [](SettingsFile& s) {
                s.WriteText("FONT", "Name", "Courier");
                s.WriteNumber("FONT", "Size", 10);
                s.WriteFlag("Options", "Portrait", false);
            },
            "[FONT]\r\nName=Courier\r\nSize=10\r\n\r\n[Options]\r\nPortrait=0\r\n"),
        Changing(
            "DeleteSectionRemovesEveryCopy",
            "[FONT]\nName=Arial\n\n[Passwords]\nPassword_0=a\n; mine\n\n[Options]\n[passwords]\nx=1\n",
            [](SettingsFile& s) { s.DeleteSection("PASSWORDS"); }, "[FONT]\nName=Arial\n\n[Options]\n"),
        Changing(
            "DeleteAbsentSectionChangesNothing", "[FONT]\r\nName=Arial",
            [](SettingsFile& s) { s.DeleteSection("Passwords"); }, "[FONT]\r\nName=Arial"),
        Changing(
            "PasswordsRewrittenWhole", "[Passwords]\nold=x\nPassword_0=y\n[System]\nLastDirectory=/d\n",
            [](SettingsFile& s) {
                s.DeleteSection("Passwords");
                s.WriteText("Passwords", "Password_0", "first");
                s.WriteText("Passwords", "Password_1", "second");
            },
            "[System]\nLastDirectory=/d\n\n[Passwords]\nPassword_0=first\nPassword_1=second\n")),
    CaseName<WriteCase>);

TEST(SettingsFileWriting, HandEditedFileSurvivesByteForByte) {
    // As it came from Windows: CR LF, Windows-1252 bytes, comments, odd spacing, unknown sections and
    // keys, a line without "=", no break after the last line.
    const std::string before =
        "; Quarvel settings, edited by hand\r\n"
        "[FONT]\r\n"
        "Name = Arial  \r\n"
        "Size=10\r\n"
        "\r\n"
        "[Tools]\r\n"
        "Editor=C:\\Programme\\\xC9\x64itor.exe\r\n"
        "just a note\r\n"
        "\t# Width=80\r\n"
        "\r\n"
        "[Options]\r\n"
        "PrintGrid=1\r\n"
        "Unknown  =  \xE4\xF6\xFC";
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    WriteBytes(path, before);

    SettingsFile settings(path);
    settings.WriteFlag("Options", "PrintGrid", false);
    settings.WriteNumber("FONT", "Size", 12);
    settings.WriteText("Options", "IndexChar", "*");

    const std::string after =
        "; Quarvel settings, edited by hand\r\n"
        "[FONT]\r\n"
        "Name = Arial  \r\n"
        "Size=12\r\n"
        "\r\n"
        "[Tools]\r\n"
        "Editor=C:\\Programme\\\xC9\x64itor.exe\r\n"
        "just a note\r\n"
        "\t# Width=80\r\n"
        "\r\n"
        "[Options]\r\n"
        "PrintGrid=0\r\n"
        "Unknown  =  \xE4\xF6\xFC\r\n"
        "IndexChar=*\r\n";
    EXPECT_EQ(ReadBytes(path), after);
    EXPECT_EQ(settings.ReadText("Tools", "Editor", ""), "C:\\Programme\\\u00c9ditor.exe");
}

TEST(SettingsFileWriting, ValueReadsBackAsWritten) {
    testsupport::ScratchDirectory folder;
    SettingsFile settings(folder.File("QUARVL13.INI"));
    settings.WriteText("System", "LastDirectory", "/home/ren\u00e9/tables=old");
    settings.WriteNumber("Options", "OffsetFirstField", -7);
    EXPECT_EQ(settings.ReadText("System", "LastDirectory", ""), "/home/ren\u00e9/tables=old");
    EXPECT_EQ(settings.ReadNumber("Options", "OffsetFirstField", 0), -7);
}

TEST(SettingsFileWriting, CreatesTheFolderOnTheFirstWrite) {
    testsupport::ScratchDirectory folder;
    const fs::path path = folder.File("config/quarvel/QUARVL13.INI");
    SettingsFile settings(path.string());
    settings.WriteText("FONT", "Name", "Arial");
    EXPECT_EQ(ReadBytes(path), "[FONT]\nName=Arial\n");
}

TEST(SettingsFileWriting, DeletingFromAnAbsentFileCreatesNothing) {
    testsupport::ScratchDirectory folder;
    SettingsFile(folder.File("quarvel/QUARVL13.INI")).DeleteSection("Passwords");
    EXPECT_EQ(FolderListing(folder.Path()), "");
}

TEST(SettingsFileWriting, KeepsThePermissionsOfTheFile) {
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    WriteBytes(path, "[FONT]\nName=Arial\n");
    const auto chosen = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    fs::permissions(path, chosen);
    SettingsFile(path).WriteText("FONT", "Name", "Courier");
    EXPECT_EQ(fs::status(path).permissions(), chosen);
    EXPECT_EQ(ReadBytes(path), "[FONT]\nName=Courier\n");
}

TEST(SettingsFileWriting, WritesThroughASymbolicLink) {
    testsupport::ScratchDirectory folder;
    const fs::path real = folder.File("dotfiles/QUARVL13.INI");
    fs::create_directories(real.parent_path());
    WriteBytes(real, "[FONT]\nName=Arial\n");
    const fs::path link = folder.File("QUARVL13.INI");
    fs::create_symlink(real, link);

    SettingsFile(link.string()).WriteText("FONT", "Name", "Courier");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(ReadBytes(real), "[FONT]\nName=Courier\n");
}

}  // namespace
