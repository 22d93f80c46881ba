#include "passwords/password_dialog.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <exception>

#include "engine/session.h"
#include "passwords/legacy_passwords.h"
#include "settings/settings_file.h"
#include "ui_password_dialog.h"

namespace passwords {

namespace {

// Each entry keeps the password's bytes as they were kept, so they reach the session and the store
// unchanged even if they are not valid UTF-8.
constexpr int kPasswordRole = Qt::UserRole;

QByteArray PasswordOf(const QListWidgetItem& item) {
    return item.data(kPasswordRole).toByteArray();
}

}  // namespace

TForm_QuarvlPW::TForm_QuarvlPW(engine::Session& sessionToFill, std::unique_ptr<SecretStore> store, QWidget* parent)
    : QDialog(parent),
      ui(std::make_unique<Ui::Form_QuarvlPW>()),
      session(sessionToFill),
      secretStore(std::move(store)),
      book(*secretStore) {
    ui->setupUi(this);
    plainHeight = height();
    setFixedSize(size());
    ui->ButtonCancel->setIcon(style()->standardIcon(QStyle::SP_DialogCancelButton));

    connect(ui->ListBoxPW, &QListWidget::currentRowChanged, this, &TForm_QuarvlPW::ListBoxPWClick);
    connect(ui->ButtonAddPW, &QPushButton::clicked, this, &TForm_QuarvlPW::ButtonAddPWClick);
    connect(ui->ButtonRemovePW, &QPushButton::clicked, this, &TForm_QuarvlPW::ButtonRemovePWClick);
    connect(ui->CheckBoxShowPW, &QCheckBox::toggled, this, &TForm_QuarvlPW::CheckBoxShowPWClick);
    connect(ui->ButtonOK, &QPushButton::clicked, this, &TForm_QuarvlPW::OKButton);
    connect(ui->ButtonCancel, &QPushButton::clicked, this, &TForm_QuarvlPW::CancelButton);
}

TForm_QuarvlPW::~TForm_QuarvlPW() = default;

void TForm_QuarvlPW::LoadPasswords(SettingsFile& settingsFile) {
    settings = &settingsFile;
    ui->ListBoxPW->clear();
    ui->CheckBoxShowPW->setChecked(false);
    for (const std::string& password : book.Load(settingsFile)) {
        AppendEntry(QByteArray::fromStdString(password));
    }
    if (ui->ListBoxPW->count() > 0) ui->ListBoxPW->setCurrentRow(0);
    ui->EditNewPW->clear();
    ShowNoSecretStoreNote(!book.KeptInSecretStore());
    UpdateRemoveButton();
}

void TForm_QuarvlPW::ApplyPasswords() {
    for (int row = 0; row < ui->ListBoxPW->count(); ++row) {
        session.AddPassword(PasswordOf(*ui->ListBoxPW->item(row)).toStdString());
    }
}

void TForm_QuarvlPW::UpdateRemoveButton() {
    ui->ButtonRemovePW->setEnabled(ui->ListBoxPW->count() > 0);
}

void TForm_QuarvlPW::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormActivate();
}

void TForm_QuarvlPW::FormActivate() {
    // The inside is centred, as the frame is known only once the window system has framed the dialog; centring
    // the frame would move the dialog between its first opening and the later ones.
    if (const QScreen* shownOn = screen()) {
        QRect inside = geometry();
        inside.moveCenter(shownOn->availableGeometry().center());
        move(inside.topLeft() - (geometry().topLeft() - pos()));
    }
    ui->EditNewPW->setFocus();
    UpdateRemoveButton();
}

void TForm_QuarvlPW::ListBoxPWClick() {
    UpdateRemoveButton();
}

void TForm_QuarvlPW::ButtonAddPWClick() {
    const QByteArray password = ui->EditNewPW->text().toUtf8();
    if (password.isEmpty()) return;
    // Passwords are case-sensitive, so only an exactly equal entry is a duplicate.
    for (int row = 0; row < ui->ListBoxPW->count(); ++row) {
        if (PasswordOf(*ui->ListBoxPW->item(row)) == password) return;
    }
    const int currentRow = ui->ListBoxPW->currentRow();
    AppendEntry(password);
    ui->ListBoxPW->setCurrentRow(currentRow);
    UpdateRemoveButton();
}

void TForm_QuarvlPW::ButtonRemovePWClick() {
    const int currentRow = ui->ListBoxPW->currentRow();
    if (currentRow < 0) return;
    delete ui->ListBoxPW->takeItem(currentRow);
    if (ui->ListBoxPW->count() > 0) ui->ListBoxPW->setCurrentRow(0);
    UpdateRemoveButton();
}

void TForm_QuarvlPW::CheckBoxShowPWClick() {
    const bool show = ui->CheckBoxShowPW->isChecked();
    ui->EditNewPW->setEchoMode(show ? QLineEdit::Normal : QLineEdit::Password);
    for (int row = 0; row < ui->ListBoxPW->count(); ++row) ShowEntryText(*ui->ListBoxPW->item(row));
}

void TForm_QuarvlPW::OKButton() {
    std::vector<std::string> passwords;
    for (int row = 0; row < ui->ListBoxPW->count(); ++row) {
        passwords.push_back(PasswordOf(*ui->ListBoxPW->item(row)).toStdString());
    }
    try {
        book.Save(passwords, *settings);
        if (!book.KeptInSecretStore()) OfferToRemoveLegacySection(passwords);
    } catch (const std::exception& error) {
        // The dialog stays open, so nothing typed is lost.
        QMessageBox::critical(this, windowTitle(), QString::fromStdString(error.what()));
        return;
    }
    UpdateRemoveButton();
    accept();
}

// Without a secret store the list lives in memory, and an old settings file's section would bring a removed
// password back at the next start. Writing the shortened list there would put passwords on disk in the clear, so
// the one lasting way is to remove the whole section, which the user decides.
void TForm_QuarvlPW::OfferToRemoveLegacySection(const std::vector<std::string>& passwords) {
    const std::size_t leftOut = LegacyPasswordsLeftOut(passwords, *settings).size();
    if (leftOut == 0) return;
    const QString removed =
        leftOut == 1 ? tr("a password that you removed") : tr("%1 passwords that you removed").arg(leftOut);
    QMessageBox box(QMessageBox::Warning, windowTitle(),
                    tr("No secret store can be reached, so Quarvel keeps this list only until it ends. The settings "
                       "file still holds %1, in the clear, in its section [Passwords]; from there removed passwords "
                       "come back at every start for as long as that section is there.")
                        .arg(removed),
                    QMessageBox::NoButton, this);
    box.setInformativeText(tr("Remove the section [Passwords] from %1? The passwords listed here then last only "
                              "until Quarvel ends.")
                               .arg(QString::fromStdString(settings->Path())));
    QPushButton* remove = box.addButton(tr("&Remove Section"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(tr("&Keep Section"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    if (box.clickedButton() == remove) settings->DeleteSection(kLegacyPasswordsSection);
}

void TForm_QuarvlPW::CancelButton() {
    reject();
}

void TForm_QuarvlPW::AppendEntry(const QByteArray& password) {
    auto* item = new QListWidgetItem(ui->ListBoxPW);
    item->setData(kPasswordRole, password);
    ShowEntryText(*item);
}

void TForm_QuarvlPW::ShowEntryText(QListWidgetItem& item) const {
    const QString text = QString::fromUtf8(PasswordOf(item));
    if (ui->CheckBoxShowPW->isChecked()) {
        item.setText(text);
    } else {
        const auto mask = QChar(style()->styleHint(QStyle::SH_LineEdit_PasswordCharacter, nullptr, ui->EditNewPW));
        item.setText(QString(text.size(), mask));
    }
}

void TForm_QuarvlPW::ShowNoSecretStoreNote(bool show) {
    // The note goes below the list, in a strip the dialog only has while the note shows.
    constexpr int kNoteMargin = 6;
    ui->LabelNoSecretStore->setVisible(show);
    setFixedHeight(show ? ui->LabelNoSecretStore->geometry().bottom() + 1 + kNoteMargin : plainHeight);
}

}  // namespace passwords
