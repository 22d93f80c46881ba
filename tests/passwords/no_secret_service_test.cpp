// Runs with no session bus to reach (the test sets DBUS_SESSION_BUS_ADDRESS to a missing socket).
#include <gtest/gtest.h>

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "engine/session.h"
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

TEST(NoSecretService, TheDialogSaysSoAndKeepsTheListForTheRunOnly) {
    const std::string oldFile = "[Passwords]\nPassword_0=old\nPassword_1=gone\n";
    SettingsFixture settings(oldFile);
    engine::Session session;
    TForm_QuarvlPW dialog(session, std::make_unique<KeychainSecretStore>());
    const int plainHeight = dialog.height();
    auto* list = dialog.findChild<QListWidget*>("ListBoxPW");
    auto* note = dialog.findChild<QLabel*>("LabelNoSecretStore");
    ASSERT_TRUE(list && note);

    dialog.LoadPasswords(settings.File());
    EXPECT_FALSE(note->isHidden());
    EXPECT_GT(dialog.height(), plainHeight) << "the note gets a strip of its own below the list";
    EXPECT_LE(note->geometry().bottom(), dialog.height());
    ASSERT_EQ(list->count(), 2);

    list->setCurrentRow(1);
    dialog.findChild<QPushButton*>("ButtonRemovePW")->click();
    dialog.findChild<QPushButton*>("ButtonOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(settings.Text(), oldFile) << "nothing is written in the clear, nor deleted";

    dialog.LoadPasswords(settings.File());
    dialog.ApplyPasswords();
    EXPECT_EQ(session.Passwords(), List{"old"}) << "the edited list holds until the program ends";
}

}  // namespace
}  // namespace passwords
