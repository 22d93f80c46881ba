// Passwords typed at a prompt: kept for the session, and a wrong one named as such, through the engine's own
// asking on protected tables written for the test.

#include "passwords/typed_password_prompt.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/errors.h"
#include "engine/table.h"
#include "paradox_writer.h"
#include "scratch_directory.h"

namespace passwords {
namespace {

struct Question {
    std::string table;  // file name
    bool afterWrongPassword = false;
    friend bool operator==(const Question&, const Question&) = default;
};

void PrintTo(const Question& question, std::ostream* out) {
    *out << question.table << (question.afterWrongPassword ? " (after a wrong password)" : "");
}

// Two protected tables, and a user who answers from a list (nothing when it runs out: a cancel).
class TypedPasswords : public testing::Test {
  protected:
    void SetUp() override {
        for (const auto& [stem, password] : {std::pair{"ALPHA", "Sesame"}, std::pair{"BETA", "Open"}}) {
            testsupport::PxTable table;
            table.fields = {{"ID", 0x04, 4}};
            table.password = password;
            testsupport::WriteParadoxTable(folder, stem, table);
        }
        session.SetPasswordPrompt(KeepingAnswersInSession(
            session, TellingWrongPasswords([this](const std::string& tablePath, bool afterWrongPassword) {
                asked.push_back({std::filesystem::path(tablePath).filename().string(), afterWrongPassword});
                if (answers.empty()) return std::optional<std::string>();
                std::optional<std::string> answer = answers.front();
                answers.erase(answers.begin());
                return answer;
            })));
    }

    bool Opens(const std::string& stem) {
        try {
            engine::Table::Open(folder.File(stem + ".DB"), session);
            return true;
        } catch (const engine::EDatabaseError&) {
            return false;
        }
    }

    testsupport::ScratchDirectory folder;
    engine::Session session;
    std::vector<std::string> answers;
    std::vector<Question> asked;
};

TEST_F(TypedPasswords, AFittingAnswerServesTheRestOfTheSession) {
    answers = {"Sesame"};
    EXPECT_TRUE(Opens("ALPHA"));
    EXPECT_TRUE(Opens("ALPHA"));
    EXPECT_EQ(asked, (std::vector<Question>{{"ALPHA.DB", false}}));
}

TEST_F(TypedPasswords, EveryQuestionAfterAWrongAnswerSaysSo) {
    answers = {"sesame", "Sesam", "Sesame"};
    EXPECT_TRUE(Opens("ALPHA"));
    EXPECT_EQ(asked, (std::vector<Question>{{"ALPHA.DB", false}, {"ALPHA.DB", true}, {"ALPHA.DB", true}}));
}

TEST_F(TypedPasswords, AnotherTableOrACancelledQuestionStartsAfresh) {
    answers = {"wrong"};  // then a cancel
    EXPECT_FALSE(Opens("ALPHA"));
    answers = {"Open", "Sesame"};
    EXPECT_TRUE(Opens("BETA"));
    EXPECT_TRUE(Opens("ALPHA"));
    EXPECT_EQ(asked, (std::vector<Question>{
                         {"ALPHA.DB", false}, {"ALPHA.DB", true}, {"BETA.DB", false}, {"ALPHA.DB", false}}));
}

TEST(KeepingAnswersInSession, NoPromptStaysNone) {
    engine::Session session;
    EXPECT_FALSE(KeepingAnswersInSession(session, {}));
}

}  // namespace
}  // namespace passwords
