#include <gtest/gtest.h>

#include <QMessageBox>
#include <stdexcept>

#include "app/continue_prompt_box.h"
#include "app/print_command.h"
#include "case_name.h"
#include "modal_answerer.h"

namespace {

struct PrintCommandCase {
    const char* name;
    const char* selection;  // one letter per list entry: 's' selected, '-' not
    QStringList failing;    // entries whose report fails
    std::vector<ContinueAnswer> answers;
    QStringList expectedPrinted;
    int expectedPrompts;
};

std::vector<ListEntry> MakeEntries(const char* selection) {
    std::vector<ListEntry> entries;
    for (int i = 0; selection[i] != '\0'; ++i)
        entries.push_back({QStringLiteral("T%1.DB").arg(i + 1), selection[i] == 's'});
    return entries;
}

class PrintCommandTest : public testing::TestWithParam<PrintCommandCase> {};

TEST_P(PrintCommandTest, PrintsSelectedEntriesAndAsksAfterFailures) {
    const PrintCommandCase& c = GetParam();
    QStringList printed;
    int prompts = 0;
    RunPrintCommand(
        MakeEntries(c.selection),
        [&](const QString& fileName) {
            printed << fileName;
            return !c.failing.contains(fileName);
        },
        [&] {
            // A prompt the case did not foresee counts, and goes on like Yes.
            const ContinueAnswer answer =
                prompts < static_cast<int>(c.answers.size()) ? c.answers[prompts] : ContinueAnswer::Yes;
            ++prompts;
            return answer;
        });
    EXPECT_EQ(printed, c.expectedPrinted);
    EXPECT_EQ(prompts, c.expectedPrompts);
}

using A = ContinueAnswer;
INSTANTIATE_TEST_SUITE_P(
    Cases, PrintCommandTest,
    testing::Values(
        PrintCommandCase{"EmptyList", "", {}, {}, {}, 0}, PrintCommandCase{"NothingSelected", "---", {}, {}, {}, 0},
        PrintCommandCase{"AllPrintWell", "sss", {}, {}, {"T1.DB", "T2.DB", "T3.DB"}, 0},
        PrintCommandCase{
            "YesAskedAgainEvenAfterGoodTable", "sss", {"T1.DB"}, {A::Yes, A::Yes}, {"T1.DB", "T2.DB", "T3.DB"}, 2},
        PrintCommandCase{"AllStopsAskingWhateverFails",
                         "ssss",
                         {"T1.DB", "T2.DB", "T3.DB"},
                         {A::All},
                         {"T1.DB", "T2.DB", "T3.DB", "T4.DB"},
                         1},
        PrintCommandCase{"NoLeavesThatEntryAndLaterUnprinted", "sss", {"T1.DB"}, {A::No}, {"T1.DB"}, 1},
        PrintCommandCase{"ClosedBoxGoesOn", "ss", {"T1.DB"}, {A::Closed}, {"T1.DB", "T2.DB"}, 1},
        PrintCommandCase{"LastSelectedFailsWithoutPrompt", "ss-", {"T2.DB"}, {}, {"T1.DB", "T2.DB"}, 0},
        PrintCommandCase{"UnselectedEntriesNeverPrompt", "s--s-", {"T1.DB"}, {A::Yes}, {"T1.DB", "T4.DB"}, 1},
        PrintCommandCase{"FailureInTheMiddle", "sss", {"T2.DB"}, {A::No}, {"T1.DB", "T2.DB"}, 1}),
    CaseName());

TEST(PrintCommandErrorTest, AnUnhandledErrorEndsTheCommandWithoutPrompt) {
    QStringList printed;
    int prompts = 0;
    const auto run = [&] {
        RunPrintCommand(
            MakeEntries("sss"),
            [&](const QString& fileName) -> bool {
                printed << fileName;
                if (fileName == u"T2.DB") throw std::runtime_error("no printer installed");
                return false;
            },
            [&] {
                ++prompts;
                return ContinueAnswer::Yes;
            });
    };
    EXPECT_THROW(run(), std::runtime_error);
    EXPECT_EQ(printed, QStringList({"T1.DB", "T2.DB"}));
    EXPECT_EQ(prompts, 1);  // before T2, after T1 failed; none after the error
}

struct PromptCase {
    const char* name;
    QString click;
    ContinueAnswer expected;
};

class ContinuePromptBoxTest : public testing::TestWithParam<PromptCase> {};

TEST_P(ContinuePromptBoxTest, AnswersAsClicked) {
    ModalAnswerer answerer({GetParam().click});
    EXPECT_EQ(AskContinueAfterError(nullptr), GetParam().expected);
    ASSERT_EQ(answerer.Seen().size(), 1);
    const ModalAnswerer::SeenBox& box = answerer.Seen().front();
    EXPECT_EQ(box.title, "Confirm");
    EXPECT_EQ(box.text, "Continue printing tables after error ?");
    EXPECT_EQ(box.icon, QMessageBox::Question);
    EXPECT_EQ(box.buttons, QStringList({"&Yes", "&No", "&All"}));
    EXPECT_EQ(box.defaultButton, "&Yes");
    EXPECT_EQ(box.escapeButton, "&No");
}

INSTANTIATE_TEST_SUITE_P(Answers, ContinuePromptBoxTest,
                         testing::Values(PromptCase{"Yes", "&Yes", ContinueAnswer::Yes},
                                         PromptCase{"No", "&No", ContinueAnswer::No},
                                         PromptCase{"All", "&All", ContinueAnswer::All},
                                         PromptCase{"ClosedByTitleBar", "<close>", ContinueAnswer::Closed}),
                         CaseName());

}  // namespace
