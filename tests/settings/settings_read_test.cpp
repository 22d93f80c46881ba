// Reading values: the value forms, names without regard to case, old Windows files.

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <string_view>
#include <vector>

#include "case_name.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"
#include "settings_bytes.h"

namespace {

std::string Repeat(std::string_view piece, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) text += piece;
    return text;
}

struct TextCase {
    const char* name;
    std::string file;
    std::string section;
    std::string key;
    std::string expected;
};

class ReadTextTest : public testing::TestWithParam<TextCase> {};

TEST_P(ReadTextTest, GivesTheStoredValueOrTheDefault) {
    const TextCase& c = GetParam();
    testsupport::ScratchDirectory folder;
    WriteBytes(folder.File("QUARVL13.INI"), c.file);
    EXPECT_EQ(SettingsFile(folder.File("QUARVL13.INI")).ReadText(c.section, c.key, "<default>"), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadTextTest,
    testing::Values(
        TextCase{"PlainValue", "[FONT]\nName=Courier New\n", "FONT", "Name", "Courier New"},
        TextCase{"AbsentKey", "[FONT]\nSize=10\n", "FONT", "Name", "<default>"},
        TextCase{"AbsentSection", "[Options]\nName=Courier\n", "FONT", "Name", "<default>"},
        TextCase{"EmptyValueIsEmptyText", "[FONT]\nName=\n", "FONT", "Name", ""},
        TextCase{"SectionInAnyCase", "[fOnT]\nName=Courier\n", "FONT", "Name", "Courier"},
        TextCase{"KeyInAnyCase", "[FONT]\nNAME=Courier\n", "FONT", "name", "Courier"},
        TextCase{"BlanksAroundNamesAndValue", "  [ FONT ]  \n\t Name \t=  Courier New \t\n", "FONT", "Name",
                 "Courier New"},
        TextCase{"EqualsSignInsideValue", "[S]\nK=a=b\n", "S", "K", "a=b"},
        TextCase{"CrLfLineEnds", "[FONT]\r\nName=Courier\r\nSize=12\r\n", "FONT", "Name", "Courier"},
        TextCase{"LastLineWithoutBreak", "[FONT]\nName=Courier", "FONT", "Name", "Courier"},
        TextCase{"Windows1252Bytes", "[System]\r\nLastDirectory=C:\\Donn\xE9\x65s \x80\r\n", "System", "LastDirectory",
                 "C:\\Donn\u00e9es \u20ac"},
        TextCase{"Utf8Kept", "[System]\nLastDirectory=/home/ren\u00e9\n", "System", "LastDirectory", "/home/ren\u00e9"},
        TextCase{"ByteOrderMarkBeforeFirstSection", "\xEF\xBB\xBF[FONT]\nName=Courier\n", "FONT", "Name", "Courier"},
        TextCase{"CommentAfterHeader", "[FONT] ; printing font\nName=Courier\n", "FONT", "Name", "Courier"},
        TextCase{"CommentedKeyIsNoKey", "[FONT]\n;Name=Courier\n# Name=Times\n", "FONT", "Name", "<default>"},
        TextCase{"KeyBeforeAnySectionIsNoKey", "Name=Courier\n[FONT]\n", "FONT", "Name", "<default>"},
        TextCase{"KeyOfAnotherSection", "[FONT]\n[Options]\nName=Courier\n", "FONT", "Name", "<default>"},
        TextCase{"LineWithoutEqualsIsSkipped", "[FONT]\nName\nName=Courier\n", "FONT", "Name", "Courier"},
        TextCase{"FirstOfTwoKeys", "[FONT]\nName=Courier\nname=Times\n", "FONT", "Name", "Courier"},
        TextCase{"FirstOfTwoSections", "[FONT]\nSize=9\n[Font]\nName=Times\n", "FONT", "Name", "<default>"},
        TextCase{"ValueCutTo255Characters", "[S]\nK=" + std::string(300, 'a') + "\n", "S", "K", std::string(255, 'a')},
        TextCase{"CutCountsCharactersNotBytes", "[S]\nK=" + Repeat("b", 150) + Repeat("\u00e9", 150) + "\n", "S", "K",
                 Repeat("b", 150) + Repeat("\u00e9", 105)}),
    CaseName<TextCase>);

struct NumberCase {
    const char* name;
    std::string value;
    std::int32_t expected;
};

class ReadNumberTest : public testing::TestWithParam<NumberCase> {};

constexpr std::int32_t kDefaultSize = 10;

TEST_P(ReadNumberTest, ConvertsOrGivesTheDefault) {
    const NumberCase& c = GetParam();
    testsupport::ScratchDirectory folder;
    WriteBytes(folder.File("QUARVL13.INI"), "[FONT]\nSize=" + c.value + "\n");
    EXPECT_EQ(SettingsFile(folder.File("QUARVL13.INI")).ReadNumber("FONT", "Size", kDefaultSize), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadNumberTest,
    testing::Values(
        NumberCase{"Decimal", "12", 12}, NumberCase{"Plus", "+12", 12}, NumberCase{"Minus", "-12", -12},
        NumberCase{"LeadingBlanks", "   12", 12}, NumberCase{"LeadingZeros", "000000000000000012", 12},
        NumberCase{"HexWith0x", "0x0C", 12}, NumberCase{"HexWith0X", "0X0c", 12},
        NumberCase{"HexWithDollar", "$0C", 12}, NumberCase{"NegativeHex", "-$10", -16},
        NumberCase{"ZeroXAfterSign", "-0x10", kDefaultSize}, NumberCase{"Unit", "12pt", kDefaultSize},
        NumberCase{"Fraction", "12.5", kDefaultSize}, NumberCase{"BlankInside", "1 2", kDefaultSize},
        NumberCase{"BlankAfterSign", "- 5", kDefaultSize}, NumberCase{"Empty", "", kDefaultSize},
        NumberCase{"SignOnly", "-", kDefaultSize}, NumberCase{"DollarOnly", "$", kDefaultSize},
        NumberCase{"ZeroXOnly", "0x", kDefaultSize}, NumberCase{"NotHex", "$1G", kDefaultSize},
        NumberCase{"Word", "yes", kDefaultSize}, NumberCase{"Largest", "2147483647", INT32_MAX},
        NumberCase{"AboveLargest", "2147483648", kDefaultSize}, NumberCase{"Smallest", "-2147483648", INT32_MIN},
        NumberCase{"BelowSmallest", "-2147483649", kDefaultSize}, NumberCase{"LargestHex", "$7FFFFFFF", INT32_MAX},
        NumberCase{"HexAboveLargest", "0xFFFFFFFF", kDefaultSize}, NumberCase{"SmallestHex", "-$80000000", INT32_MIN},
        NumberCase{"FarTooLong", "99999999999999999999999", kDefaultSize}),
    CaseName<NumberCase>);

struct FlagCase {
    const char* name;
    std::string value;
    bool defaultValue;
    bool expected;
};

class ReadFlagTest : public testing::TestWithParam<FlagCase> {};

TEST_P(ReadFlagTest, NonZeroIsTrueAndNoNumberGivesTheDefault) {
    const FlagCase& c = GetParam();
    testsupport::ScratchDirectory folder;
    WriteBytes(folder.File("QUARVL13.INI"), "[Options]\nPrintGrid=" + c.value + "\n");
    EXPECT_EQ(SettingsFile(folder.File("QUARVL13.INI")).ReadFlag("Options", "PrintGrid", c.defaultValue), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFlagTest,
    testing::Values(FlagCase{"ZeroIsFalse", "0", true, false}, FlagCase{"OneIsTrue", "1", false, true},
                    FlagCase{"TwoIsTrue", "2", false, true}, FlagCase{"MinusOneIsTrue", "-1", false, true},
                    FlagCase{"HexZeroIsFalse", "0x0", true, false}, FlagCase{"EmptyGivesDefaultTrue", "", true, true},
                    FlagCase{"EmptyGivesDefaultFalse", "", false, false},
                    FlagCase{"YesGivesDefaultTrue", "yes", true, true},
                    FlagCase{"TrueGivesDefaultFalse", "true", false, false}),
    CaseName<FlagCase>);

struct EntriesCase {
    const char* name;
    std::string file;
    std::string section;
    std::vector<std::string> expected;
};

class ReadSectionEntriesTest : public testing::TestWithParam<EntriesCase> {};

TEST_P(ReadSectionEntriesTest, ListsTheKeysInFileOrder) {
    const EntriesCase& c = GetParam();
    testsupport::ScratchDirectory folder;
    WriteBytes(folder.File("QUARVL13.INI"), c.file);
    EXPECT_EQ(SettingsFile(folder.File("QUARVL13.INI")).ReadSectionEntries(c.section), c.expected);
}

std::string ManyLongKeys(int count) {
    std::string lines = "[Passwords]\n";
    for (int i = 0; i < count; ++i)
        lines += "AVeryLongPasswordKeyName_" + std::to_string(i) + "=p" + std::to_string(i) + "\n";
    return lines;
}

std::vector<std::string> ManyLongKeyEntries(int count) {
    std::vector<std::string> entries;
    for (int i = 0; i < count; ++i) {
        entries.push_back("AVeryLongPasswordKeyName_" + std::to_string(i) + "=p" + std::to_string(i));
    }
    return entries;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadSectionEntriesTest,
    testing::Values(
        EntriesCase{
            "FileOrder", "[Passwords]\nPassword_1=b\nPassword_0=a\n", "Passwords", {"Password_1=b", "Password_0=a"}},
        EntriesCase{"AnyKeyNames", "[Passwords]\nfirst=a\nsecond = b \n", "passwords", {"first=a", "second=b"}},
        EntriesCase{"EmptyValuesGiveNoEntry",
                    "[Passwords]\nPassword_0=\nPassword_1=x\nPassword_2=  \n",
                    "Passwords",
                    {"Password_1=x"}},
        EntriesCase{"RepeatedKeyOnceWithItsFirstValue", "[Passwords]\nP=a\nq=b\np=c\n", "Passwords", {"P=a", "q=b"}},
        EntriesCase{
            "CommentsAndOtherLinesSkipped", "[Passwords]\n; old ones\nstray line\nP=a\n\n", "Passwords", {"P=a"}},
        EntriesCase{"StopsAtNextSection", "[Passwords]\nP=a\n[Other]\nQ=b\n", "Passwords", {"P=a"}},
        EntriesCase{"AbsentSectionIsEmpty", "[Other]\nQ=b\n", "Passwords", {}},
        EntriesCase{
            "ValuesCutLikeReadText", "[S]\nK=" + std::string(300, 'x') + "\n", "S", {"K=" + std::string(255, 'x')}},
        EntriesCase{"Windows1252Decoded", "[Passwords]\r\nP=caf\xE9\r\n", "Passwords", {"P=caf\u00e9"}},
        // More than 8192 characters of key names: every key is still there.
        EntriesCase{"NoLimitOnKeyNames", ManyLongKeys(1000), "Passwords", ManyLongKeyEntries(1000)}),
    CaseName<EntriesCase>);

TEST(SettingsFileReading, WithoutAFileGivesDefaultsAndCreatesNothing) {
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("quarvel/QUARVL13.INI");
    const SettingsFile settings(path);
    EXPECT_EQ(settings.ReadText("FONT", "Name", "Arial"), "Arial");
    EXPECT_EQ(settings.ReadNumber("FONT", "Size", 10), 10);
    EXPECT_TRUE(settings.ReadFlag("Options", "PrintGrid", true));
    EXPECT_TRUE(settings.ReadSectionEntries("Passwords").empty());
    EXPECT_EQ(FolderListing(folder.Path()), "");
}

TEST(SettingsFileReading, SeesChangesMadeBetweenReads) {
    testsupport::ScratchDirectory folder;
    const std::string path = folder.File("QUARVL13.INI");
    const SettingsFile settings(path);
    WriteBytes(path, "[Options]\nOffsetFirstField=1\n");
    EXPECT_EQ(settings.ReadNumber("Options", "OffsetFirstField", 0), 1);
    WriteBytes(path, "[Options]\nOffsetFirstField=5\n");
    EXPECT_EQ(settings.ReadNumber("Options", "OffsetFirstField", 0), 5);
}

}  // namespace
