// Writes gathered into one: a single replacement of the file, leaving the very bytes that the same writes
// made one by one leave.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "case_name.h"
#include "rename_watch.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "settings/settings_writes.h"
#include "settings_bytes.h"

namespace {

struct Write {
    const char* section;
    const char* key;
    const char* value;
};

// What a Save of the configuration dialog writes, in its order.
const std::vector<Write> kSave = {{"FONT", "Name", "Courier"},
                                  {"FONT", "Size", "12"},
                                  {"Order", "Number", "7"},
                                  {"Order", "Name", "1"},
                                  {"Order", "Type", "2"},
                                  {"Order", "Size", "3"},
                                  {"Order", "MinVal", "4"},
                                  {"Order", "MaxVal", "5"},
                                  {"Order", "DefVal", "6"},
                                  {"Order", "Index", "0"},
                                  {"Options", "PrintDate", "1"},
                                  {"Options", "PrintPageNr", "0"},
                                  {"Options", "PrintGrid", "1"},
                                  {"Options", "PrintHeader", "1"},
                                  {"Options", "PrintZebraPattern", "1"},
                                  {"Options", "SecondaryIndex", "1"},
                                  {"Options", "Portrait", "0"},
                                  {"Options", "ShowHints", "1"},
                                  {"Options", "ColorZebraPattern", "25 %"}};

// A CR LF file, as if written by hand, that holds every value of the save already.
std::string FileHoldingTheSave() {
    std::string file;
    std::string section;
    for (const Write& write : kSave) {
        if (section != write.section) {
            if (!section.empty()) file += "\r\n";
            section = write.section;
            file += "[" + section + "]\r\n";
        }
        file += std::string(write.key) + "=" + write.value + "\r\n";
    }
    return file;
}

struct StartCase {
    const char* name;
    bool fileExists;
    std::string before;
    int replacements;
};

class WriteAllTest : public testing::TestWithParam<StartCase> {
  protected:
    // The file as the writes leave it, and how often it was replaced on the way.
    struct Outcome {
        std::string bytes;
        int replacements;
    };

    template <typename Writing>
    Outcome Run(Writing writing) {
        const StartCase& c = GetParam();
        testsupport::ScratchDirectory folder;
        const std::string path = folder.File("QUARVL13.INI");
        if (c.fileExists) WriteBytes(path, c.before);
        testsupport::RenameWatch renames(folder.Path(), "QUARVL13.INI");
        SettingsFile settings(path);
        writing(settings);
        EXPECT_EQ(FolderListing(folder.Path()), "QUARVL13.INI\n") << "no temporary file stays behind";
        return {ReadBytes(path), renames.RenamesOnto()};
    }
};

TEST_P(WriteAllTest, OneReplacementWithTheBytesOfTheWritesOneByOne) {
    const Outcome oneByOne = Run([](SettingsFile& settings) {
        for (const Write& write : kSave) settings.WriteText(write.section, write.key, write.value);
    });
    const Outcome together = Run([](SettingsFile& settings) {
        SettingsWrites writes;
        for (const Write& write : kSave) writes.WriteText(write.section, write.key, write.value);
        settings.WriteAll(writes);
    });
    EXPECT_EQ(together.bytes, oneByOne.bytes);
    EXPECT_EQ(together.replacements, GetParam().replacements);
}

INSTANTIATE_TEST_SUITE_P(
    Starts, WriteAllTest,
    testing::Values(
        StartCase{"Absent", false, "", 1}, StartCase{"Empty", true, "", 1},
        StartCase{"CrLfWithSomeKeys", true, "[Options]\r\nPrintGrid=0\r\nIndexChar=#\r\n\r\n[FONT]\r\nName=Arial\r\n",
                  1},
        StartCase{"ForeignSectionsAndComments", true,
                  "; kept by hand\n[Tools]\nEditor=vi\n\n# the options\n[Options]\nOffsetFirstField=1\nnote\n\n"
                  "[Passwords]\nPassword_0=x\n",
                  1},
        StartCase{"DuplicatedKeysAndSections", true,
                  "[order]\nNumber=3\nNUMBER=4\n[Options]\nPrintGrid=0\n[OPTIONS]\nPrintGrid=1\nPortrait=1\n[Order]\n"
                  "Index=1\n",
                  1},
        StartCase{"LastLineWithoutBreak", true, "[FONT]\r\nName=Arial\r\nSize=10", 1},
        StartCase{"OneLineEndingInALoneCr", true, "[Options]\r", 1},
        StartCase{"WindowsBytesAndSpacing", true, "[FONT]\r\n  name = Arial  \r\nFace=\xC9l\xE9gant\r\n", 1},
        StartCase{"AlreadyHoldsEveryValue", true, FileHoldingTheSave(), 0}),
    CaseName<StartCase>);

TEST(WriteAll, NoWritesLeaveTheFileAlone) {
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    testsupport::RenameWatch renames(folder.Path(), "QUARVL13.INI");
    SettingsFile(path).WriteAll(SettingsWrites());
    EXPECT_EQ(FolderListing(folder.Path()), "");
    EXPECT_EQ(renames.RenamesOnto(), 0);
}

// A later write of the same key wins, as it would in the file.
TEST(WriteAll, LaterWriteOfAKeyWins) {
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    SettingsWrites writes;
    writes.WriteNumber("FONT", "Size", 10);
    writes.WriteFlag("Options", "PrintGrid", false);
    writes.WriteNumber("font", "SIZE", 12);
    SettingsFile(path).WriteAll(writes);
    EXPECT_EQ(ReadBytes(path), "[FONT]\nSize=12\n\n[Options]\nPrintGrid=0\n");
}

}  // namespace
