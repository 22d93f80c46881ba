#pragma once

#include <QDialog>
#include <memory>

#include "passwords/password_book.h"

class QShowEvent;
class QListWidgetItem;
class SettingsFile;
namespace engine {
class Session;
}
namespace Ui {
class Form_QuarvlPW;
}

namespace passwords {

// The password dialog: edits the list of table passwords and hands it to the database session.
// The main window calls LoadPasswords before and after every showing, then ApplyPasswords; LoadPasswords
// must have run before the dialog is first shown, as OK writes through the settings file it was given.
class TForm_QuarvlPW : public QDialog {
    Q_OBJECT

  public:
    TForm_QuarvlPW(engine::Session& sessionToFill, std::unique_ptr<SecretStore> store, QWidget* parent = nullptr);
    ~TForm_QuarvlPW() override;

    // Refills the list from the kept passwords, with the settings file's old entries.
    void LoadPasswords(SettingsFile& settings);
    // Hands every listed password to the session, first to last.
    void ApplyPasswords();
    void UpdateRemoveButton();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void FormActivate();
    void ListBoxPWClick();
    void ButtonAddPWClick();
    void ButtonRemovePWClick();
    void CheckBoxShowPWClick();
    void OKButton();
    void CancelButton();

    void AppendEntry(const QByteArray& password);
    void ShowEntryText(QListWidgetItem& item) const;
    void ShowNoSecretStoreNote(bool show);
    void OfferToRemoveLegacySection(const std::vector<std::string>& passwords);

    std::unique_ptr<Ui::Form_QuarvlPW> ui;
    engine::Session& session;
    std::unique_ptr<SecretStore> secretStore;
    PasswordBook book;
    SettingsFile* settings = nullptr;
    int plainHeight = 0;  // without the note on a missing secret store
};

}  // namespace passwords
