// Runs beside a private Secret Service (scripts/with-secret-service), on a protected table of the corpus.
#include <gtest/gtest.h>

#include <QInputDialog>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "cli/describe_command.h"
#include "engine/errors.h"
#include "engine/session.h"
#include "engine/table.h"
#include "error_recording_ui.h"
#include "modal_answer.h"
#include "passwords/kept_passwords_prompt.h"
#include "passwords/keychain_secret_store.h"
#include "passwords/password_dialog.h"
#include "passwords/password_input_prompt.h"
#include "printing/recording_printer.h"
#include "report/structure_report.h"
#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

// A Paradox 5 table protected by the password "123".
const std::filesystem::path kTableFolder =
    std::filesystem::path(QUARVEL_CORPUS_DIR) / "paradox/leonhad_paradoxdriver/src/test/resources/encrypt";
const std::string kTablePath = (kTableFolder / "encrypted.db").string();

class ProtectedTable : public testing::Test {
  protected:
    void SetUp() override {
        if (!std::filesystem::exists(kTablePath)) GTEST_SKIP() << "corpus not found: " << kTablePath;
        ASSERT_TRUE(store.ReadPasswords().has_value()) << "no Secret Service: run under scripts/with-secret-service";
        ASSERT_TRUE(store.WritePasswords({}));
    }

    // What the desktop program does at start-up: load the kept passwords and hand them to the session.
    void StartUp(engine::Session& session) {
        startUpDialog = std::make_unique<TForm_QuarvlPW>(session, std::make_unique<KeychainSecretStore>());
        startUpDialog->LoadPasswords(settings.File());
        startUpDialog->ApplyPasswords();
    }

    bool Print(engine::Session& session, ErrorRecordingUi& ui) {
        const PrintFont font;
        StructureReport report(settings.File(), session, ui, font);
        report.SetPrinter(std::make_unique<printing::RecordingPrinter>(960, 990));
        report.SetTableDirectory(QString::fromStdString(kTableFolder.string()));
        return report.PrintTableStructure("encrypted.db");
    }

    static engine::PasswordPrompt PromptThatMustNotBeAsked() {
        return [](const std::string&) -> std::optional<std::string> {
            ADD_FAILURE() << "asked for a password that is kept";
            return std::nullopt;
        };
    }

    KeychainSecretStore store;
    SettingsFixture settings;
    std::unique_ptr<TForm_QuarvlPW> startUpDialog;
};

TEST_F(ProtectedTable, PrintsWithoutAPromptOnceItsPasswordIsKept) {
    ASSERT_TRUE(store.WritePasswords({"other", "123"}));
    engine::Session session;
    session.SetPasswordPrompt(PromptThatMustNotBeAsked());
    StartUp(session);
    ErrorRecordingUi ui;
    EXPECT_TRUE(Print(session, ui)) << ui.errors.join("; ").toStdString();
    EXPECT_NO_THROW(engine::Table::Open(kTablePath, session));
}

TEST_F(ProtectedTable, IsRefusedWithoutItsPassword) {
    ASSERT_TRUE(store.WritePasswords({"124", "1234"}));
    engine::Session session;
    StartUp(session);
    ErrorRecordingUi ui;
    EXPECT_FALSE(Print(session, ui));
    EXPECT_EQ(ui.errors.size(), 1);
    EXPECT_THROW(engine::Table::Open(kTablePath, session), engine::EDatabaseError);
}

TEST_F(ProtectedTable, ThePasswordBoxAsksAgainAfterAWrongPassword) {
    engine::Session session;
    session.SetPasswordPrompt(MakePasswordInputPrompt(nullptr));
    int asked = 0;
    std::function<void(QInputDialog&)> answer = [&](QInputDialog& box) {
        box.setTextValue(++asked == 1 ? "wrong" : "123");
        box.accept();
        if (asked == 1) AnswerNextModal<QInputDialog>(answer);
    };
    AnswerNextModal<QInputDialog>(answer);
    EXPECT_NO_THROW(engine::Table::Open(kTablePath, session));
    EXPECT_EQ(asked, 2);
}

TEST_F(ProtectedTable, CancellingThePasswordBoxFailsTheReportWithItsOpeningError) {
    engine::Session session;
    session.SetPasswordPrompt(MakePasswordInputPrompt(nullptr));
    AnswerNextModal<QInputDialog>([](QInputDialog& box) { box.reject(); });
    ErrorRecordingUi ui;
    EXPECT_FALSE(Print(session, ui));
    ASSERT_EQ(ui.errors.size(), 1);
    EXPECT_TRUE(ui.errors.front().startsWith("Error opening table to print!")) << ui.errors.front().toStdString();
}

TEST_F(ProtectedTable, TheCommandLineTriesTheKeptPasswordsBeforeAskingEachOnce) {
    ASSERT_TRUE(store.WritePasswords({"a", "123"}));
    SettingsFixture oldSettings("[Passwords]\nPassword_0=b\n");
    engine::Session session;
    int readings = 0;
    int fallbacks = 0;
    session.SetPasswordPrompt(PromptWithKeptPasswords(
        session,
        [&] {
            ++readings;
            return ReadKeptPasswords(oldSettings.File());
        },
        [&](const std::string&) -> std::optional<std::string> {
            ++fallbacks;
            return std::nullopt;
        }));

    EXPECT_NO_THROW(engine::Table::Open(kTablePath, session));
    EXPECT_NO_THROW(engine::Table::Open(kTablePath, session)) << "the fitting password stays in the session";
    EXPECT_EQ(fallbacks, 0);
    EXPECT_EQ(readings, 1);

    ASSERT_TRUE(store.WritePasswords({}));
    engine::Session withoutKept;
    withoutKept.SetPasswordPrompt(PromptWithKeptPasswords(
        withoutKept, [&] { return ReadKeptPasswords(oldSettings.File()); },
        [&](const std::string&) -> std::optional<std::string> {
            ++fallbacks;
            return fallbacks == 1 ? std::optional<std::string>("123") : std::nullopt;
        }));
    EXPECT_NO_THROW(engine::Table::Open(kTablePath, withoutKept));
    EXPECT_EQ(withoutKept.Passwords(), List{"b"}) << "the old entry was offered once, then the terminal asked";
    EXPECT_EQ(fallbacks, 1);
}

TEST_F(ProtectedTable, QuarvelPrintDescribesItWithTheKeptPassword) {
    SettingsFixture emptySettings("");
    ASSERT_EQ(setenv("QUARVEL_SETTINGS", emptySettings.File().Path().c_str(), 1), 0);
    cli::DescribeOptions options;
    options.tables = {kTablePath};
    std::ostringstream out;
    std::ostringstream err;

    ASSERT_TRUE(store.WritePasswords({"123"}));
    EXPECT_EQ(cli::RunDescribe(options, out, err, {}), 0) << out.str();

    ASSERT_TRUE(store.WritePasswords({}));
    EXPECT_EQ(cli::RunDescribe(options, out, err, {}), 1);
    unsetenv("QUARVEL_SETTINGS");
}

}  // namespace
}  // namespace passwords
