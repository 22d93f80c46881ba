#pragma once

// The configuration dialog: printing font, print options, zebra shading, orientation, printer, hints and the
// order of the field list's columns, all saved to the settings file.

#include <QDialog>
#include <array>
#include <cstdint>
#include <memory>

#include "report/field_column.h"

class QLabel;
class SettingsFile;
class ToolTipSwitch;
class PrinterSetupDialog;
struct PrintFont;
namespace Ui {
class Form_QelvarCfg;
}

class TForm_QelvarCfg : public QDialog {
  public:
    // All four are the program's own and must outlive the dialog. Creating it loads every control.
    TForm_QelvarCfg(SettingsFile& settings, PrintFont& printFont, ToolTipSwitch& toolTips,
                    PrinterSetupDialog& printerSetup, QWidget* parent = nullptr);
    ~TForm_QelvarCfg() override;

    // Sets every control from the settings file and the printing font.
    void LoadSettings();

    // Escape: the same as Cancel.
    void reject() override;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The close box neither saves nor reloads: the edits stay for the next opening.
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

  private:
    void FormCreate();
    void OKButtonClick();
    void CancelButtonClick();
    void RadioPortraitDblClick();
    void ChangePrinterClick();
    void CheckBoxShowHintsClick();
    bool ComboBoxFontSizeDragOver(const QObject* target) const;
    void ComboBoxFontSizeDragDrop(QLabel* dragged, QLabel* target);

    int ChosenFontNameIndex();
    void SaveSettings();
    bool HandlePanelMouse(QLabel* panel, QEvent* event);
    void EndPanelDrag();
    QLabel* PanelAt(const QLabel* from, QPointF position) const;
    QLabel* ColumnPanel(const QObject* object) const;

    std::unique_ptr<Ui::Form_QelvarCfg> ui;
    SettingsFile& settings;
    PrintFont& printFont;
    ToolTipSwitch& toolTips;
    PrinterSetupDialog& printerSetup;

    // One panel per column, in the order of kFieldColumns; their left edges are the column order.
    std::array<QLabel*, kFieldColumnCount> columnPanels{};
    std::int16_t ColumnSlotLeft = 0;
    std::int16_t ColumnSlotStep = 1;
    QLabel* draggedPanel = nullptr;
};
