// Runs beside a private Secret Service (scripts/with-secret-service).
#include "passwords/password_dialog.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <csignal>
#include <functional>

#include "engine/session.h"
#include "modal_answer.h"
#include "passwords/keychain_secret_store.h"
#include "settings_fixture.h"

namespace passwords {
namespace {

using List = std::vector<std::string>;

class PasswordDialog : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(store.ReadPasswords().has_value()) << "no Secret Service: run under scripts/with-secret-service";
        ASSERT_TRUE(store.WritePasswords({}));
    }

    // The program's own calling order: load, show modally (here: shown, then acted on), load again, apply.
    void Open(SettingsFixture& settings) {
        dialog.LoadPasswords(settings.File());
        dialog.show();
        dialog.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&dialog));
    }
    void AfterClosing(SettingsFixture& settings) {
        dialog.LoadPasswords(settings.File());
        dialog.ApplyPasswords();
    }

    // The listed passwords, read through the Show check box as a user would.
    List ShownEntries() {
        Show()->setChecked(true);
        List entries;
        for (int row = 0; row < ListBox()->count(); ++row)
            entries.push_back(ListBox()->item(row)->text().toStdString());
        Show()->setChecked(false);
        return entries;
    }
    void Add(const QString& text) {
        Edit()->setText(text);
        Button("ButtonAddPW")->click();
    }

    QLineEdit* Edit() { return dialog.findChild<QLineEdit*>("EditNewPW"); }
    QListWidget* ListBox() { return dialog.findChild<QListWidget*>("ListBoxPW"); }
    QCheckBox* Show() { return dialog.findChild<QCheckBox*>("CheckBoxShowPW"); }
    QPushButton* Button(const char* name) { return dialog.findChild<QPushButton*>(name); }

    KeychainSecretStore store;
    engine::Session session;
    TForm_QuarvlPW dialog{session, std::make_unique<KeychainSecretStore>()};
};

struct ControlCase {
    const char* name;
    const char* className;
    QRect geometry;
    const char* text;
};

TEST_F(PasswordDialog, HasItsControlsInTheirPlaces) {
    EXPECT_EQ(dialog.objectName(), "Form_QuarvlPW");
    EXPECT_EQ(dialog.windowTitle(), "Change Passwords ( case-sensitive )");
    EXPECT_EQ(dialog.size(), QSize(362, 219));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize()) << "fixed dialog frame";

    const ControlCase controls[] = {
        {"Label1", "QLabel", QRect(13, 11, 62, 16), "&Password:"},
        {"EditNewPW", "QLineEdit", QRect(78, 8, 179, 22), ""},
        {"ListBoxPW", "QListWidget", QRect(12, 37, 245, 168), nullptr},
        {"ButtonAddPW", "QPushButton", QRect(267, 7, 85, 29), "&Add"},
        {"ButtonRemovePW", "QPushButton", QRect(267, 40, 85, 29), "&Remove"},
        {"CheckBoxShowPW", "QCheckBox", QRect(270, 78, 82, 22), "&Show"},
        {"ButtonOK", "QPushButton", QRect(267, 140, 85, 29), "OK"},
        {"ButtonCancel", "QPushButton", QRect(267, 174, 85, 29), "Cancel"},
    };
    for (const ControlCase& control : controls) {
        SCOPED_TRACE(control.name);
        auto* widget = dialog.findChild<QWidget*>(control.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_TRUE(widget->inherits(control.className));
        EXPECT_EQ(widget->geometry(), control.geometry);
        EXPECT_EQ(widget->font().family(), "Arial");
        EXPECT_EQ(widget->font().pointSize(), 9) << "12-pixel characters at 96 dpi";
        if (control.text) {
            EXPECT_EQ(widget->property("text").toString(), control.text);
        }
    }
    EXPECT_TRUE(ListBox()->font().bold());
    EXPECT_EQ(dialog.findChild<QLabel*>("Label1")->buddy(), Edit());
    EXPECT_EQ(Edit()->maxLength(), 255);
    EXPECT_TRUE(Button("ButtonOK")->isDefault());
    EXPECT_FALSE(Button("ButtonOK")->icon().isNull());
    EXPECT_FALSE(Button("ButtonCancel")->icon().isNull());
}

TEST_F(PasswordDialog, TabWalksTheControlsInTheirOrder) {
    ASSERT_TRUE(store.WritePasswords({"stored"}));
    SettingsFixture settings;
    Open(settings);
    const char* tabOrder[] = {"EditNewPW",      "ListBoxPW", "ButtonAddPW",  "ButtonRemovePW",
                              "CheckBoxShowPW", "ButtonOK",  "ButtonCancel", "EditNewPW"};
    for (const char* name : tabOrder) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), name);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

TEST_F(PasswordDialog, OpensWithTheFocusInTheEditAndNoNote) {
    SettingsFixture settings;
    Open(settings);
    EXPECT_TRUE(Edit()->hasFocus());
    EXPECT_TRUE(dialog.findChild<QLabel*>("LabelNoSecretStore")->isHidden());
    EXPECT_EQ(dialog.size(), QSize(362, 219));
}

TEST_F(PasswordDialog, FirstStartListsNothingAndHandsNothingOver) {
    SettingsFixture settings;
    Open(settings);
    EXPECT_EQ(ListBox()->count(), 0);
    EXPECT_FALSE(Button("ButtonRemovePW")->isEnabled());
    dialog.ApplyPasswords();
    EXPECT_TRUE(session.Passwords().empty());
}

TEST_F(PasswordDialog, OldSectionEntriesAreListedAppliedAndMovedIntoTheStoreOnOK) {
    SettingsFixture settings("[Options]\nShowHints=1\n[Passwords]\nPassword_0=first\nOther=second\nPassword_2=\n");
    Open(settings);
    EXPECT_EQ(ShownEntries(), (List{"first", "second"}));
    EXPECT_EQ(ListBox()->currentRow(), 0);
    EXPECT_TRUE(Button("ButtonRemovePW")->isEnabled());
    dialog.ApplyPasswords();
    EXPECT_EQ(session.Passwords(), (List{"first", "second"}));

    Button("ButtonOK")->click();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(store.ReadPasswords(), (List{"first", "second"}));
    EXPECT_EQ(settings.Text(), "[Options]\nShowHints=1\n");
    AfterClosing(settings);
    EXPECT_EQ(ShownEntries(), (List{"first", "second"}));
}

TEST_F(PasswordDialog, TheListIsMaskedUntilShowIsTicked) {
    ASSERT_TRUE(store.WritePasswords({"abc", "\xC3\xA4\xC3\xB6"}));
    SettingsFixture settings;
    Open(settings);
    const QChar mask(dialog.style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, Edit()));
    EXPECT_EQ(ListBox()->item(0)->text(), QString(3, mask));
    EXPECT_EQ(ListBox()->item(1)->text(), QString(2, mask));
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Password);

    QTest::keyClick(Edit(), Qt::Key_S, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([this] { return Show()->isChecked(); })) << "Alt+S ticks Show";
    EXPECT_EQ(ListBox()->item(0)->text(), "abc");
    EXPECT_EQ(ListBox()->item(1)->text(), QString::fromUtf8("\xC3\xA4\xC3\xB6"));
    EXPECT_EQ(Edit()->echoMode(), QLineEdit::Normal);

    dialog.LoadPasswords(settings.File());
    EXPECT_FALSE(Show()->isChecked()) << "every opening starts masked";
    EXPECT_EQ(ListBox()->item(0)->text(), QString(3, mask));
}

TEST_F(PasswordDialog, AddRefusesOnlyAnExactlyEqualEntry) {
    ASSERT_TRUE(store.WritePasswords({"Secret"}));
    SettingsFixture settings;
    Open(settings);
    Add("Secret");
    Add("secret");
    Add("new");
    Add("new");
    Add("");
    EXPECT_EQ(ShownEntries(), (List{"Secret", "secret", "new"}));
    EXPECT_EQ(Edit()->text(), "") << "the last Add was of an empty edit";
    Add("kept in the edit");
    EXPECT_EQ(Edit()->text(), "kept in the edit");
    EXPECT_EQ(ListBox()->currentRow(), 0) << "Add does not move the current entry";
}

TEST_F(PasswordDialog, RemoveAfterAddingToAnEmptyListWaitsForACurrentEntry) {
    SettingsFixture settings;
    Open(settings);
    Add("one");
    EXPECT_TRUE(Button("ButtonRemovePW")->isEnabled());
    Button("ButtonRemovePW")->click();
    EXPECT_EQ(ListBox()->count(), 1);

    Add("two");
    ListBox()->setCurrentRow(1);
    Button("ButtonRemovePW")->click();
    EXPECT_EQ(ShownEntries(), List{"one"});
    EXPECT_EQ(ListBox()->currentRow(), 0) << "the first entry becomes current, not the neighbour";
    Button("ButtonRemovePW")->click();
    EXPECT_EQ(ListBox()->count(), 0);
    EXPECT_FALSE(Button("ButtonRemovePW")->isEnabled());
}

TEST_F(PasswordDialog, EnterInThePasswordFieldClicksOKWithoutAddingTheText) {
    ASSERT_TRUE(store.WritePasswords({"stored"}));
    SettingsFixture settings;
    Open(settings);
    Edit()->setFocus();
    QTest::keyClicks(Edit(), "typed");
    QTest::keyClick(Edit(), Qt::Key_Return);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(store.ReadPasswords(), List{"stored"});
}

struct CancelCase {
    const char* name;
    std::function<void(TForm_QuarvlPW&)> close;
};

class PasswordDialogCancel : public PasswordDialog, public testing::WithParamInterface<CancelCase> {};

TEST_P(PasswordDialogCancel, ForgetsTheEditsAndHandsOverTheStoredPasswordsAgain) {
    ASSERT_TRUE(store.WritePasswords({"stored1", "stored2"}));
    const std::string oldFile = "[Passwords]\nPassword_0=old\n";
    SettingsFixture settings(oldFile);
    Open(settings);
    Add("added");
    Button("ButtonRemovePW")->click();
    GetParam().close(dialog);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());

    EXPECT_EQ(store.ReadPasswords(), (List{"stored1", "stored2"}));
    EXPECT_EQ(settings.Text(), oldFile);
    AfterClosing(settings);
    EXPECT_EQ(ShownEntries(), (List{"stored1", "stored2", "old"}));
    EXPECT_EQ(session.Passwords(), (List{"stored1", "stored2", "old"}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, PasswordDialogCancel,
    testing::Values(CancelCase{"CancelButton",
                               [](TForm_QuarvlPW& form) { form.findChild<QPushButton*>("ButtonCancel")->click(); }},
                    CancelCase{"Escape", [](TForm_QuarvlPW& form) { QTest::keyClick(&form, Qt::Key_Escape); }},
                    CancelCase{"CloseBox", [](TForm_QuarvlPW& form) { form.close(); }}),
    [](const testing::TestParamInfo<CancelCase>& testCase) { return std::string(testCase.param.name); });

TEST_F(PasswordDialog, ARemovedPasswordLeavesTheStoreButStaysInTheSession) {
    ASSERT_TRUE(store.WritePasswords({"keep", "drop"}));
    SettingsFixture settings;
    dialog.LoadPasswords(settings.File());
    dialog.ApplyPasswords();

    Open(settings);
    ListBox()->setCurrentRow(1);
    Button("ButtonRemovePW")->click();
    Button("ButtonOK")->click();
    AfterClosing(settings);

    EXPECT_EQ(store.ReadPasswords(), List{"keep"});
    EXPECT_EQ(session.Passwords(), (List{"keep", "drop"}));
}

TEST_F(PasswordDialog, OKWithAnEmptyListLeavesNothingStored) {
    ASSERT_TRUE(store.WritePasswords({"a"}));
    SettingsFixture settings("[Passwords]\nPassword_0=b\n");
    Open(settings);
    Button("ButtonRemovePW")->click();
    Button("ButtonRemovePW")->click();
    Button("ButtonOK")->click();
    EXPECT_EQ(store.ReadPasswords(), List{});
    EXPECT_EQ(settings.Text(), "");
}

// Lowers the largest file this process may write, so that rewriting the settings file fails even for root.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &saved);
        savedHandler = std::signal(SIGXFSZ, SIG_IGN);  // fail the write rather than end the process
        rlimit lowered = saved;
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, savedHandler);
    }

  private:
    rlimit saved{};
    void (*savedHandler)(int) = SIG_DFL;
};

TEST_F(PasswordDialog, ASettingsFileThatCannotBeWrittenIsReportedAndTheDialogStaysOpen) {
    const std::string oldFile = "[Options]\nShowHints=1\n[Passwords]\nPassword_0=old\n";
    SettingsFixture settings(oldFile);
    Open(settings);
    QString shownError;
    AnswerNextModal<QMessageBox>([&shownError](QMessageBox& box) {
        shownError = box.text();
        box.close();
    });
    {
        FileSizeLimit limit(4);
        Button("ButtonOK")->click();
    }
    EXPECT_TRUE(shownError.startsWith("Unable to write to")) << shownError.toStdString();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(settings.Text(), oldFile);
}

}  // namespace
}  // namespace passwords
