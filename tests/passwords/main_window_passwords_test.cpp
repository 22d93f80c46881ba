// Runs beside a private Secret Service (scripts/with-secret-service): the main window's Passwords button.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QToolButton>

#include "app/main_window.h"
#include "modal_answer.h"
#include "passwords/keychain_secret_store.h"
#include "passwords/password_dialog.h"
#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

TEST(MainWindowPasswords, TheButtonOpensTheDialogOnTheKeptListAndOKKeepsIt) {
    KeychainSecretStore store;
    ASSERT_TRUE(store.WritePasswords({"kept"})) << "no Secret Service: run under scripts/with-secret-service";
    SettingsFixture settings("[Passwords]\nPassword_0=old\n");
    qputenv("QUARVEL_SETTINGS", QByteArray::fromStdString(settings.File().Path()));
    qputenv("QUARVEL_ALIASES", QByteArray::fromStdString(settings.File().Path() + ".no-aliases"));

    TForm_PrintTable window;
    auto* button = window.findChild<QToolButton*>("SpeedButtonAddPassword");
    ASSERT_NE(button, nullptr);
    ASSERT_TRUE(button->isEnabled());

    QStringList listed;
    AnswerNextModal<TForm_QuarvlPW>([&listed](TForm_QuarvlPW& dialog) {
        dialog.findChild<QCheckBox*>("CheckBoxShowPW")->setChecked(true);
        const auto* list = dialog.findChild<QListWidget*>("ListBoxPW");
        for (int row = 0; row < list->count(); ++row) listed << list->item(row)->text();
        dialog.findChild<QPushButton*>("ButtonOK")->click();
    });
    button->click();

    EXPECT_EQ(listed, QStringList({"kept", "old"}));
    EXPECT_EQ(store.ReadPasswords(), (List{"kept", "old"}));
    EXPECT_EQ(settings.Text()->find("[Passwords]"), std::string::npos);
    qunsetenv("QUARVEL_SETTINGS");
    qunsetenv("QUARVEL_ALIASES");
}

}  // namespace
}  // namespace passwords
