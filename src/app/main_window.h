#pragma once

#include <QIcon>
#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

#include <QWidget>

#include "app/disabled_accelerator_guard.h"
#include "app/pdf_files_box.h"
#include "app/print_command.h"
#include "app/tool_tip_switch.h"
#include "engine/session.h"
#include "report/print_font.h"

class QDialog;
class ReportUi;
class SettingsFile;
class StructureReport;
class TForm_NexoMsg;
class TForm_QelvarCfg;
class PrinterSetupDialog;
namespace passwords {
class TForm_QuarvlPW;
}

namespace Ui {
class TForm_PrintTable;
}

// The main window: the user picks a drive or alias, a directory and tables, and prints their structure.
class TForm_PrintTable : public QWidget {
    Q_OBJECT
  public:
    // Opens the settings file and the database session and sets the window up (FormCreate).
    explicit TForm_PrintTable(QWidget* parent = nullptr);
    // Saves the last directory (FormDestroy).
    ~TForm_PrintTable() override;

    // Start-up hands over the windows created after this one.
    void SetAboutBox(QDialog& box);
    // The configuration dialog, created after the progress pop-up as start-up orders the windows; it loads
    // its controls from this window's settings file and printing font.
    void CreateConfigDialog();
    // Sets up the report run on the current printer, with the progress pop-up and the boxes of this window.
    void StartReport(TForm_NexoMsg& progressPopup);
    // The report run of the Print command; tests put a fake in its place.
    void SetPrintTable(PrintTableFunction printTable);
    // How the box after a Print command opens the folder of the PDF files; tests look instead.
    void SetFolderOpener(FolderOpener opener);

    // The directory of the listed files, ending in "/", as a shown path (plain_files.h); the report opens its
    // tables there.
    const QString& TableDirectory() const { return tableDirectory; }
    const PrintFont& GetPrintFont() const { return printFont; }
    const std::vector<std::string>& AliasNames() const { return aliasNames; }

    void FormCreate();
    void FormDestroy();
    void DriveComboBox1Change();
    void EditTableNameChange();
    void FileListBox1Click();
    void FileListBox1DblClick();
    void SpeedButtonPrintClick();
    void SpeedButtonPreviewClick();
    void SpeedButtonAboutClick();
    void SpeedButtonConfigClick();
    void SpeedButtonAddPasswordClick();
    void SpeedButtonEndeClick();

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    void ConnectHandlers();
    void RestoreLastDirectory(const QString& directory);
    void PrintTables(const std::vector<ListEntry>& entries);
    bool RefuseWhilePrinting();

    std::unique_ptr<Ui::TForm_PrintTable> ui;
    ToolTipSwitch hintSwitch;
    DisabledAcceleratorGuard acceleratorGuard{*this};
    QIcon aliasBitmap;
    std::unique_ptr<SettingsFile> settingsFile;
    PrintFont printFont;
    engine::Session session;
    std::vector<std::string> aliasNames;
    QString tableDirectory;

    std::unique_ptr<ReportUi> reportUi;
    std::unique_ptr<StructureReport> report;
    PrintTableFunction printTable;
    QStringList deliveredFiles;  // the PDF files of the running Print command
    FolderOpener openFolder = OpenFolderOnDesktop;
    QPointer<QDialog> aboutBox;
    std::unique_ptr<PrinterSetupDialog> printerSetup;
    std::unique_ptr<TForm_QelvarCfg> configDialog;
    std::unique_ptr<passwords::TForm_QuarvlPW> passwordDialog;
    bool printCommandRunning = false;
};
