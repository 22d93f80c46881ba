#pragma once

#include <gtest/gtest.h>

#include <QLabel>
#include <QTemporaryDir>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "app/config_dialog.h"
#include "app/printer_setup_dialog.h"
#include "app/tool_tip_switch.h"
#include "printing/printer.h"
#include "report/print_font.h"
#include "settings/settings_file.h"

// A configuration dialog over a settings file of the test's own, created when first asked for, so a test
// can write the file beforehand.
class DialogFixture : public testing::Test {
  protected:
    static constexpr int kSlotLeft = 15;
    static constexpr int kSlotStep = 51;

    void WriteSettings(const std::string& text);
    std::string SettingsText() const;
    // Section headers ("[FONT]") and key names, in file order.
    std::vector<std::string> SettingsLayout() const;

    TForm_QelvarCfg& Dialog();
    template <class Widget>
    Widget* Control(const char* name) {
        Widget* widget = Dialog().findChild<Widget*>(name);
        EXPECT_NE(widget, nullptr) << name;
        return widget;
    }
    QLabel* Panel(const char* name) { return Control<QLabel>(name); }

    // Presses the mouse on one panel, moves it to a point of the column strip and releases it there.
    void DragPanelTo(const char* panel, QPoint inStrip);
    void DragPanel(const char* panel, const char* onto);
    // The panels' left edges in column order (Number, Name, ..., Index).
    std::vector<int> PanelLefts();

    QTemporaryDir folder;
    std::string path = folder.filePath(QStringLiteral("QUARVL13.INI")).toStdString();
    SettingsFile settings{path};
    PrintFont printFont;
    ToolTipSwitch toolTips;
    std::vector<std::unique_ptr<printing::Printer>> installedPrinters;
    PrinterSetupDialog printerSetup{
        [] { return nullptr; },
        [this](std::unique_ptr<printing::Printer> printer) { installedPrinters.push_back(std::move(printer)); }};

  private:
    std::unique_ptr<TForm_QelvarCfg> dialog;
};

// Readable QStrings in failure messages.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

inline const std::vector<const char*> kPanelNames{"PanelNumber", "PanelName",   "PanelType",   "PanelSize",
                                                  "PanelMinVal", "PanelMaxVal", "PanelDefVal", "PanelIndex"};
