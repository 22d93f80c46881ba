#include "passwords/password_list_codec.h"

#include <gtest/gtest.h>

namespace passwords {
namespace {

struct RoundTripCase {
    const char* name;
    std::vector<std::string> passwords;
};

class PasswordListRoundTrip : public testing::TestWithParam<RoundTripCase> {};

TEST_P(PasswordListRoundTrip, DecodesToTheSameList) {
    const std::string secret = EncodePasswordList(GetParam().passwords);
    EXPECT_EQ(secret.find('\n') == std::string::npos, GetParam().passwords.size() <= 1);
    for (const char character : secret) {
        EXPECT_TRUE(character == '\n' || (character >= 0x20 && character < 0x7F)) << "byte " << int(character);
    }
    EXPECT_EQ(DecodePasswordList(secret), GetParam().passwords);
}

INSTANTIATE_TEST_SUITE_P(
    Lists, PasswordListRoundTrip,
    testing::Values(RoundTripCase{"Empty", {}}, RoundTripCase{"One", {"123"}},
                    RoundTripCase{"CaseMatters", {"Secret", "secret", "SECRET"}},
                    RoundTripCase{"Backslashes", {"C:\\x41", "\\", "a\\\\b"}},
                    RoundTripCase{"LineBreaksAndControls", {"two\nlines", "tab\tcr\r", std::string("nul\0in", 6)}},
                    RoundTripCase{"WindowsCodePage", {"K\xE4se", "\xFF\x80"}},
                    RoundTripCase{"Utf8", {"\xC3\xBC\x62\x65r", "\xE2\x82\xAC"}},
                    RoundTripCase{"Long", {std::string(300, 'p'), "short"}}),
    [](const testing::TestParamInfo<RoundTripCase>& testCase) { return std::string(testCase.param.name); });

struct DecodeCase {
    const char* name;
    std::string secret;
    std::vector<std::string> passwords;
};

class PasswordListDecode : public testing::TestWithParam<DecodeCase> {};

TEST_P(PasswordListDecode, ReadsWhatTheStoreHolds) {
    EXPECT_EQ(DecodePasswordList(GetParam().secret), GetParam().passwords);
}

// The store may hold text that someone else put there; none of it may be lost or crash the reader.
INSTANTIATE_TEST_SUITE_P(Secrets, PasswordListDecode,
                         testing::Values(DecodeCase{"EmptyLinesGiveNoPassword", "\n\na\n\nb\n", {"a", "b"}},
                                         DecodeCase{"LowerCaseHex", "\\xe4", {"\xE4"}},
                                         DecodeCase{"ForeignEscapeStandsForItself", "\\n\\t\\xZZ", {"\\n\\t\\xZZ"}},
                                         DecodeCase{"EscapeCutAtTheEnd", "a\\x4", {"a\\x4"}},
                                         DecodeCase{"LoneBackslash", "\\", {"\\"}}),
                         [](const testing::TestParamInfo<DecodeCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

}  // namespace
}  // namespace passwords
