// The kept list read through a companion program (quarvel-print's way to the secret store): what the
// program writes counts only when it exits with success.

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "passwords/password_list_codec.h"
#include "passwords/secret_lookup_program.h"
#include "scratch_directory.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

struct ProgramCase {
    const char* name;
    std::string script;  // the fake companion's shell script
    std::optional<List> expected;
};

std::string Printing(const List& passwords, int status) {
    std::string script = "#!/bin/sh\nprintf '%s' '";
    for (const char c : EncodePasswordList(passwords)) script += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return script + "'\nexit " + std::to_string(status) + "\n";
}

class LookUpThroughProgramTest : public testing::TestWithParam<ProgramCase> {};

TEST_P(LookUpThroughProgramTest, GivesTheListOnlyWhenTheProgramSucceeds) {
    const testsupport::ScratchDirectory dir;
    const std::string& script = GetParam().script;
    const std::string path = dir.Write("lookup", std::vector<std::uint8_t>(script.begin(), script.end()));
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    EXPECT_EQ(LookUpThroughProgram(path), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Programs, LookUpThroughProgramTest,
                         testing::Values(ProgramCase{"Kept", Printing({"123", "Secret", "back\\slash", "new\nline"}, 0),
                                                     List{"123", "Secret", "back\\slash", "new\nline"}},
                                         ProgramCase{"NoneKept", "#!/bin/sh\nexit 0\n", List{}},
                                         ProgramCase{"NoSecretStore", Printing({"123"}, 1), std::nullopt},
                                         ProgramCase{"Killed", "#!/bin/sh\nprintf 123\nkill -9 $$\n", std::nullopt}),
                         [](const testing::TestParamInfo<ProgramCase>& testCase) {
                             return std::string(testCase.param.name);
                         });

TEST(LookUpThroughProgram, AProgramThatIsNotThereGivesNothing) {
    const testsupport::ScratchDirectory dir;
    EXPECT_EQ(LookUpThroughProgram(dir.File("missing")), std::nullopt);
}

}  // namespace
}  // namespace passwords
