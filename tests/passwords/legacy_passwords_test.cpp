#include "passwords/legacy_passwords.h"

#include <gtest/gtest.h>

#include "settings_fixture.h"

namespace passwords {
namespace {

struct LegacyCase {
    const char* name;
    std::optional<std::string> settingsText;
    std::vector<std::string> passwords;
};

class LegacySection : public testing::TestWithParam<LegacyCase> {};

TEST_P(LegacySection, YieldsItsPasswordsInFileOrder) {
    SettingsFixture settings(GetParam().settingsText);
    EXPECT_EQ(ReadLegacyPasswords(settings.File()), GetParam().passwords);
}

const std::string kLongPassword(300, 'L');

std::string Repeated(const std::string& text, int times) {
    std::string repeated;
    for (int i = 0; i < times; ++i) repeated += text;
    return repeated;
}

INSTANTIATE_TEST_SUITE_P(
    Files, LegacySection,
    testing::Values(
        LegacyCase{"NoFile", std::nullopt, {}}, LegacyCase{"NoSection", "[Options]\nShowHints=1\n", {}},
        LegacyCase{"KeysOfAnyName", "[Passwords]\nPassword_0=alpha\nMyOwnKey=Beta\n", {"alpha", "Beta"}},
        LegacyCase{"EmptyValueGivesNothing", "[Passwords]\nPassword_0=\nPassword_1=x\n", {"x"}},
        LegacyCase{"EqualsSignsAfterTheFirstStay", "[Passwords]\nPassword_0=a=b==c\n", {"a=b==c"}},
        // The settings file hands out text from a Windows code page as UTF-8.
        LegacyCase{"WindowsLineEndsAndCodePage", "[Passwords]\r\nPassword_0=K\xE4se\r\n", {"K\xC3\xA4se"}},
        LegacyCase{"SectionNameInAnyCase", "[passwords]\nPassword_0=lower\n", {"lower"}},
        // "Password_0" and "=" take 11 of the entry's 255 characters.
        LegacyCase{"LongEntryCutTo255", "[Passwords]\nPassword_0=" + kLongPassword + "\n", {std::string(244, 'L')}},
        LegacyCase{"LongEntryCutByCharactersNotBytes",
                   "[Passwords]\nPassword_0=" + Repeated("\xC3\xA4", 300) + "\n",
                   {Repeated("\xC3\xA4", 244)}},
        LegacyCase{"KeyFillingTheWholeEntryGivesNothing",
                   "[Passwords]\n" + std::string(255, 'K') + "=lost\nPassword_1=kept\n",
                   {"kept"}}),
    [](const testing::TestParamInfo<LegacyCase>& testCase) { return std::string(testCase.param.name); });

TEST(MergeLegacyPasswords, AppendsOnlyWhatTheKeptListLacks) {
    EXPECT_EQ(MergeLegacyPasswords({"a", "B"}, {"b", "a", "c", "c"}), (std::vector<std::string>{"a", "B", "b", "c"}));
    EXPECT_EQ(MergeLegacyPasswords({}, {"x"}), std::vector<std::string>{"x"});
    EXPECT_EQ(MergeLegacyPasswords({"x"}, {}), std::vector<std::string>{"x"});
}

}  // namespace
}  // namespace passwords
