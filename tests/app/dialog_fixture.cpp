#include "dialog_fixture.h"

#include <QGroupBox>
#include <QTest>
#include <QWindow>
#include <fstream>
#include <sstream>

void DialogFixture::WriteSettings(const std::string& text) {
    std::ofstream file(path, std::ios::binary);
    file << text;
}

std::string DialogFixture::SettingsText() const {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::vector<std::string> DialogFixture::SettingsLayout() const {
    std::vector<std::string> layout;
    std::istringstream lines(SettingsText());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        layout.push_back(line.front() == '[' ? line : line.substr(0, line.find('=')));
    }
    return layout;
}

TForm_QelvarCfg& DialogFixture::Dialog() {
    if (!dialog) dialog = std::make_unique<TForm_QelvarCfg>(settings, printFont, toolTips, printerSetup);
    return *dialog;
}

void DialogFixture::DragPanelTo(const char* panelName, QPoint inStrip) {
    // Through the dialog's window, as the window system delivers the mouse, so that the pressed panel keeps
    // the mouse until the release as it does for a user.
    Dialog().show();
    QWindow* window = Dialog().windowHandle();
    const auto* strip = Control<QGroupBox>("GroupBoxInfoOrder");
    const QPoint start = Panel(panelName)->mapTo(&Dialog(), Panel(panelName)->rect().center());
    const QPoint end = strip->mapTo(&Dialog(), inStrip);
    QTest::mousePress(window, Qt::LeftButton, {}, start);
    QTest::mouseMove(window, (start + end) / 2);
    QTest::mouseMove(window, end);
    QTest::mouseRelease(window, Qt::LeftButton, {}, end);
}

void DialogFixture::DragPanel(const char* panelName, const char* onto) {
    const QLabel* target = Panel(onto);
    DragPanelTo(panelName, target->geometry().center());
}

std::vector<int> DialogFixture::PanelLefts() {
    std::vector<int> lefts;
    for (const char* name : kPanelNames) lefts.push_back(Panel(name)->x());
    return lefts;
}
