// Runs with no session bus to reach (the test sets DBUS_SESSION_BUS_ADDRESS to a missing socket).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "engine/session.h"
#include "modal_answerer.h"
#include "passwords/kept_passwords_prompt.h"
#include "passwords/keychain_secret_store.h"
#include "passwords/password_dialog.h"
#include "passwords/secret_service_lookup.h"
#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

TEST(NoSecretService, NeitherProgramReachesAStore) {
    KeychainSecretStore store;
    EXPECT_EQ(store.ReadPasswords(), std::nullopt);
    EXPECT_FALSE(store.WritePasswords({"typed"}));
    EXPECT_EQ(LookUpSecretServicePasswords(), std::nullopt);
}

TEST(NoSecretService, TheCommandLineStillReadsTheOldSettingsSection) {
    SettingsFixture settings("[Passwords]\nPassword_0=old\n");
    EXPECT_EQ(ReadKeptPasswords(settings.File()), List{"old"});
}

// An old settings file with two passwords, opened in the dialog with no secret store to reach.
class NoSecretServiceDialog : public testing::Test {
  protected:
    static constexpr const char* kOldFile = "[Passwords]\nPassword_0=old\nPassword_1=gone\n";

    void SetUp() override {
        list = dialog.findChild<QListWidget*>("ListBoxPW");
        ASSERT_NE(list, nullptr);
        dialog.LoadPasswords(settings.File());
        ASSERT_EQ(list->count(), 2);
    }

    void RemoveSecondAndPressOK() {
        list->setCurrentRow(1);
        dialog.findChild<QPushButton*>("ButtonRemovePW")->click();
        dialog.findChild<QPushButton*>("ButtonOK")->click();
    }

    SettingsFixture settings{kOldFile};
    engine::Session session;
    TForm_QuarvlPW dialog{session, std::make_unique<KeychainSecretStore>()};
    QListWidget* list = nullptr;
};

TEST_F(NoSecretServiceDialog, SaysSoAndKeepsTheListForTheRunOnly) {
    TForm_QuarvlPW fresh(session, std::make_unique<KeychainSecretStore>());
    const int plainHeight = fresh.height();
    auto* note = dialog.findChild<QLabel*>("LabelNoSecretStore");
    ASSERT_NE(note, nullptr);
    EXPECT_FALSE(note->isHidden());
    EXPECT_GT(dialog.height(), plainHeight) << "the note gets a strip of its own below the list";
    EXPECT_LE(note->geometry().bottom(), dialog.height());

    ModalAnswerer answerer({QStringLiteral("&Keep Section")});
    RemoveSecondAndPressOK();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.Text(), kOldFile) << "nothing is written in the clear, nor deleted";

    dialog.LoadPasswords(settings.File());
    dialog.ApplyPasswords();
    EXPECT_EQ(session.Passwords(), List{"old"}) << "the edited list holds until the program ends";
}

// A removed password would come back from the old section at the next start: the user hears so, and may have
// the section removed.
TEST_F(NoSecretServiceDialog, RemovingAnOldPasswordOffersToRemoveTheSection) {
    ModalAnswerer answerer({QStringLiteral("&Remove Section")});
    RemoveSecondAndPressOK();
    ASSERT_EQ(answerer.Seen().size(), 1);
    const ModalAnswerer::SeenBox& box = answerer.Seen().front();
    EXPECT_TRUE(box.text.contains(QStringLiteral("a password that you removed"))) << box.text.toStdString();
    EXPECT_EQ(box.escapeButton, "&Keep Section");
    EXPECT_EQ(box.defaultButton, "&Keep Section");
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    const std::string afterwards = settings.Text().value_or("");
    EXPECT_EQ(afterwards.find("[Passwords]"), std::string::npos) << afterwards;
    EXPECT_EQ(afterwards.find("old"), std::string::npos) << afterwards;

    dialog.LoadPasswords(settings.File());
    dialog.ApplyPasswords();
    EXPECT_EQ(session.Passwords(), List{"old"}) << "the list still holds for this run";
    TForm_QuarvlPW nextStart(session, std::make_unique<KeychainSecretStore>());
    nextStart.LoadPasswords(settings.File());
    EXPECT_EQ(nextStart.findChild<QListWidget*>("ListBoxPW")->count(), 0) << "the removed password stays removed";
}

TEST_F(NoSecretServiceDialog, ANewPasswordAloneAsksNothing) {
    ModalAnswerer answerer({});
    dialog.findChild<QLineEdit*>("EditNewPW")->setText(QStringLiteral("new"));
    dialog.findChild<QPushButton*>("ButtonAddPW")->click();
    dialog.findChild<QPushButton*>("ButtonOK")->click();
    EXPECT_TRUE(answerer.Seen().isEmpty());
    EXPECT_EQ(settings.Text(), kOldFile);
}

}  // namespace
}  // namespace passwords
