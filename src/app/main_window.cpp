#include "app/main_window.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QScopedValueRollback>
#include <algorithm>

#include "app/config_dialog.h"
#include "app/continue_prompt_box.h"
#include "app/current_printer.h"
#include "app/directory_error.h"
#include "app/general_error_handler.h"
#include "app/pdf_files_box.h"
#include "app/plain_files.h"
#include "app/preview_report_ui.h"
#include "app/preview_window.h"
#include "app/printer_setup_dialog.h"
#include "app/qt_report_ui.h"
#include "app/screen_centre.h"
#include "app/wildcard_match.h"
#include "passwords/keychain_secret_store.h"
#include "passwords/password_dialog.h"
#include "passwords/password_input_prompt.h"
#include "passwords/typed_password_prompt.h"
#include "report/structure_report.h"
#include "settings/settings_file.h"
#include "settings/settings_keys.h"
#include "ui_main_window.h"

namespace {

bool SameAliasName(const std::string& a, const QString& b) {
    return QString::fromStdString(a).compare(b, Qt::CaseInsensitive) == 0;
}

// The directory of an alias whose first parameter line is "PATH=" (in any letter case); empty for an alias
// without one, or with an empty path, which would lead nowhere.
QString AliasDirectory(const std::vector<std::string>& params) {
    if (params.empty()) return {};
    std::string start = params.front().substr(0, 5);
    std::transform(start.begin(), start.end(), start.begin(),
                   [](char c) { return c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c; });
    if (start != "PATH=") return {};
    return QString::fromStdString(params.front().substr(5));
}

// The first plain file (not hidden, no directory, no device) in the folder of pathPattern (a shown path), in
// the order of names, that matches its last part, in which "*" and "?" are wildcards; empty when none does.
QString FirstPlainFileMatching(const QString& pathPattern) {
    const qsizetype slash = pathPattern.lastIndexOf(u'/');
    const QString pattern = pathPattern.mid(slash + 1);
    if (pattern.isEmpty()) return {};
    const QStringList names = PlainFileNames(pathPattern.left(slash + 1));
    const auto match =
        std::find_if(names.begin(), names.end(), [&](const QString& name) { return MatchesWildcard(name, pattern); });
    return match == names.end() ? QString() : *match;
}

}  // namespace

TForm_PrintTable::TForm_PrintTable(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), ui(std::make_unique<Ui::TForm_PrintTable>()) {
    Q_INIT_RESOURCE(app);  // the pictures live in this static library
    ui->setupUi(this);
    setFixedSize(size());
    // The links between the selection controls.
    ui->FilterComboBox1->SetFileList(ui->FileListBox1);
    ui->DirectoryListBox1->SetFileList(ui->FileListBox1);
    ui->DirectoryListBox1->SetDirLabel(ui->LabelActDir);
    ui->FileListBox1->SetFileEdit(ui->EditTableName);
    ConnectHandlers();
    printTable = [this](const QString& fileName) {
        report->SetTableDirectory(tableDirectory);
        const bool printed = report->PrintTableStructure(fileName);
        if (printed && !report->CurrentPrinter()->DeliveredFile().isEmpty()) {
            deliveredFiles << report->CurrentPrinter()->DeliveredFile();
        }
        return printed;
    };
    RunHandler([this] { FormCreate(); });
}

TForm_PrintTable::~TForm_PrintTable() {
    RunHandler([this] { FormDestroy(); });
}

void TForm_PrintTable::ConnectHandlers() {
    connect(ui->DriveComboBox1, &DriveComboBox::Change, this,
            [this] { RunHandler([this] { DriveComboBox1Change(); }); });
    connect(ui->EditTableName, &QLineEdit::textChanged, this,
            [this] { RunHandler([this] { EditTableNameChange(); }); });
    connect(ui->FileListBox1, &FileListBox::Clicked, this, [this] { RunHandler([this] { FileListBox1Click(); }); });
    connect(ui->FileListBox1, &FileListBox::DoubleClicked, this,
            [this] { RunHandler([this] { FileListBox1DblClick(); }); });
    connect(ui->SpeedButtonPrint, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonPrintClick(); }); });
    connect(ui->SpeedButtonPreview, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonPreviewClick(); }); });
    connect(ui->SpeedButtonAbout, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonAboutClick(); }); });
    connect(ui->SpeedButtonConfig, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonConfigClick(); }); });
    connect(ui->SpeedButtonAddPassword, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonAddPasswordClick(); }); });
    connect(ui->SpeedButtonEnde, &QToolButton::clicked, this,
            [this] { RunHandler([this] { SpeedButtonEndeClick(); }); });
}

void TForm_PrintTable::SetAboutBox(QDialog& box) {
    aboutBox = &box;
}

void TForm_PrintTable::CreateConfigDialog() {
    printerSetup = std::make_unique<PrinterSetupDialog>([this] { return report ? report->CurrentPrinter() : nullptr; },
                                                        [this](std::unique_ptr<printing::Printer> printer) {
                                                            if (report) report->SetPrinter(std::move(printer));
                                                        });
    configDialog = std::make_unique<TForm_QelvarCfg>(*settingsFile, printFont, hintSwitch, *printerSetup, this);
    ui->SpeedButtonConfig->setEnabled(true);
}

void TForm_PrintTable::StartReport(TForm_NexoMsg& progressPopup) {
    reportUi = std::make_unique<QtReportUi>(*this, progressPopup);
    report = std::make_unique<StructureReport>(*settingsFile, session, *reportUi, printFont);
    report->SetPrinter(CreateCurrentPrinter());
}

void TForm_PrintTable::SetPrintTable(PrintTableFunction function) {
    printTable = std::move(function);
}

void TForm_PrintTable::SetFolderOpener(FolderOpener opener) {
    openFolder = std::move(opener);
}

void TForm_PrintTable::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    CentreOnScreen(*this);
}

void TForm_PrintTable::FormCreate() {
    aliasBitmap = QIcon(QStringLiteral(":/app/images/bdealias.xpm"));
    settingsFile = std::make_unique<SettingsFile>(SettingsFile::DefaultPath());
    hintSwitch.SetShown(settingsFile->ReadFlag(settings::keys::kShowHints));
    printFont = PrintFont::Read(*settingsFile);

    session.LoadAliases(engine::Session::DefaultAliasesFile());
    aliasNames = session.GetAliasNames();
    // Directory aliases go before the drives, in the order of their names.
    int aliasEntries = 0;
    for (const std::string& name : aliasNames) {
        if (AliasDirectory(session.GetAliasParams(name)).isEmpty()) continue;
        ui->DriveComboBox1->insertItem(aliasEntries++, aliasBitmap, QStringLiteral(">") + QString::fromStdString(name));
    }

    setWindowTitle(QStringLiteral("Quarvel V1.6"));
    const std::string lastDirectory = settingsFile->ReadText(settings::keys::kLastDirectory);
    if (!lastDirectory.empty()) RestoreLastDirectory(QString::fromStdString(lastDirectory));

    // Last: the kept passwords go to the session; a protected table whose password is not among them is
    // asked for in a password box, and what the user types there serves the rest of the session.
    session.SetPasswordPrompt(passwords::KeepingAnswersInSession(session, passwords::MakePasswordInputPrompt(this)));
    passwordDialog =
        std::make_unique<passwords::TForm_QuarvlPW>(session, std::make_unique<passwords::KeychainSecretStore>(), this);
    passwordDialog->LoadPasswords(*settingsFile);
    passwordDialog->ApplyPasswords();
    ui->SpeedButtonAddPassword->setEnabled(true);
}

// A last directory that cannot be entered (deleted, unmounted, or a Windows path from an old settings file) must
// not cost the rest of the start-up: the user hears why, and the window opens on the home folder.
void TForm_PrintTable::RestoreLastDirectory(const QString& directory) {
    try {
        ui->DirectoryListBox1->SetDirectory(directory);
    } catch (const EDirectoryError& error) {
        ShowUnhandledError(QString::fromStdString(error.what()) + tr("\nThe home folder is shown instead."));
        try {
            ui->DirectoryListBox1->SetDirectory(QDir::homePath());
        } catch (const EDirectoryError&) {
            // Without a home folder to enter, the list stays where the program started.
        }
    }
}

void TForm_PrintTable::FormDestroy() {
    report.reset();  // closes its table
    if (settingsFile)
        settingsFile->WriteText(settings::keys::kLastDirectory, ui->DirectoryListBox1->Directory().toStdString());
}

void TForm_PrintTable::DriveComboBox1Change() {
    const QString text = ui->DriveComboBox1->currentText();
    const QString aliasName = text.mid(1);
    const bool isAlias =
        text.startsWith(u'>') && std::any_of(aliasNames.begin(), aliasNames.end(),
                                             [&](const std::string& name) { return SameAliasName(name, aliasName); });
    if (isAlias) {
        // An error here (the alias's directory is gone) reaches the general error handler, naming the alias.
        try {
            ui->DirectoryListBox1->SetDirectory(AliasDirectory(session.GetAliasParams(aliasName.toStdString())));
        } catch (const EDirectoryError& error) {
            throw EDirectoryError(std::string(error.what()) + " (alias " + aliasName.toStdString() + ")");
        }
        return;
    }
    const QString remembered = ui->DirectoryListBox1->Directory();
    try {
        ui->DirectoryListBox1->SetDrive(ui->DriveComboBox1->Drive());
    } catch (const EDirectoryError&) {
        // A drive that cannot be read: back to where we were, without a word.
        ui->DirectoryListBox1->SetDirectory(remembered);
        ui->DriveComboBox1->SetDrive(ui->DirectoryListBox1->Drive());
    }
}

void TForm_PrintTable::EditTableNameChange() {
    const QString text = ui->EditTableName->text();
    if (text.isEmpty() || text.startsWith(u'*')) {
        ui->SpeedButtonPrint->setEnabled(false);
        ui->SpeedButtonPreview->setEnabled(false);
        return;
    }
    tableDirectory = ShownPathOf(ui->DirectoryListBox1->Directory());
    if (!tableDirectory.endsWith(u'/')) tableDirectory += u'/';
    const bool namesATable = !FirstPlainFileMatching(tableDirectory + text).isEmpty();
    ui->SpeedButtonPrint->setEnabled(namesATable);
    ui->SpeedButtonPreview->setEnabled(namesATable);
}

void TForm_PrintTable::FileListBox1Click() {
    if (const QListWidgetItem* current = ui->FileListBox1->currentItem()) ui->EditTableName->setText(current->text());
}

void TForm_PrintTable::FileListBox1DblClick() {
    if (ui->SpeedButtonPrint->isEnabled()) SpeedButtonPrintClick();
}

void TForm_PrintTable::SpeedButtonPrintClick() {
    PrintTables(ui->FileListBox1->Entries());
}

void TForm_PrintTable::PrintTables(const std::vector<ListEntry>& entries) {
    if (RefuseWhilePrinting()) return;
    const QScopedValueRollback running(printCommandRunning, true);
    deliveredFiles.clear();
    RunPrintCommand(entries, printTable, [this] { return AskContinueAfterError(this); });
    ShowPdfFilesBox(this, deliveredFiles, openFolder);
}

// The report lets window events through while it waits for its printer, so a second click can land in the
// middle of a run: it is refused rather than nested.
bool TForm_PrintTable::RefuseWhilePrinting() {
    if (!printCommandRunning && !(report && report->IsPrinting())) return false;
    QApplication::beep();
    return true;
}

// The table that the edit names (the first that its pattern matches), as the current printer would print it, with
// the settings in force: a report of its own draws the pages through the same printing layer.
void TForm_PrintTable::SpeedButtonPreviewClick() {
    if (RefuseWhilePrinting() || !report) return;
    const QString table = FirstPlainFileMatching(tableDirectory + ui->EditTableName->text());
    if (table.isEmpty()) return;
    PreviewReportUi previewUi(*reportUi);
    StructureReport previewReport(*settingsFile, session, previewUi, printFont);
    previewReport.ShareNoticesWith(*report);
    previewReport.SetTableDirectory(tableDirectory);
    PreviewWindow preview(
        table, report->CurrentPrinter(),
        [&previewReport, &table](std::unique_ptr<printing::Printer> printer) {
            previewReport.SetPrinter(std::move(printer));
            const bool drawn = previewReport.PrintTableStructure(table);
            previewReport.SetPrinter(nullptr);  // it draws on the preview's device, which goes with the window
            return drawn;
        },
        [this, &table] {
            PrintTables({ListEntry{table, true}});
        },
        this);
    if (preview.Draw()) preview.exec();
}

void TForm_PrintTable::SpeedButtonAboutClick() {
    if (aboutBox) aboutBox->exec();
}

void TForm_PrintTable::SpeedButtonConfigClick() {
    if (configDialog) configDialog->exec();
}

void TForm_PrintTable::SpeedButtonAddPasswordClick() {
    if (!passwordDialog) return;
    passwordDialog->LoadPasswords(*settingsFile);
    passwordDialog->exec();
    // Whatever the result: after Cancel the edits are gone, after OK the list reads back as kept.
    passwordDialog->LoadPasswords(*settingsFile);
    passwordDialog->ApplyPasswords();
}

void TForm_PrintTable::SpeedButtonEndeClick() {
    close();
}
