#include <QAbstractButton>
#include <QFont>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>

#include "case_name.h"
#include "main_window_fixture.h"

namespace {

struct ControlCase {
    const char* name;
    QRect place;  // relative to the control's parent: the window, or the group box
    const char* caption;
    const char* hint;
    bool bold;
    const char* accelerator;  // "" when none
};

class MainWindowLayoutTest : public MainWindowFixture, public testing::WithParamInterface<ControlCase> {};

TEST_P(MainWindowLayoutTest, ControlSitsWhereTheFormPutsIt) {
    const auto window = OpenWindow();
    const ControlCase& c = GetParam();
    const QWidget* control = Child<QWidget>(*window, c.name);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->geometry(), c.place);
    EXPECT_EQ(control->toolTip(), QString::fromLatin1(c.hint));
    EXPECT_EQ(control->font().family(), "Arial");
    EXPECT_EQ(control->font().bold(), c.bold);
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) {
        EXPECT_EQ(button->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(button->shortcut(), QKeySequence(QString::fromLatin1(c.accelerator)));
        EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    } else if (const auto* label = qobject_cast<const QLabel*>(control); label && *c.caption != '\0') {
        EXPECT_EQ(label->text(), QString::fromLatin1(c.caption));
    } else if (const auto* edit = qobject_cast<const QLineEdit*>(control)) {
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.caption));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Controls, MainWindowLayoutTest,
    testing::Values(
        // Six buttons share the column that five shared in the original form, between 14 and 286.
        ControlCase{"SpeedButtonPrint", {382, 14, 92, 44}, "&Print Table(s)", "Print selected table(s)", true, "Alt+P"},
        ControlCase{"SpeedButtonPreview",
                    {382, 60, 92, 44},
                    "Pre&view",
                    "Show the pages of the table before printing",
                    true,
                    "Alt+V"},
        ControlCase{"SpeedButtonConfig", {382, 105, 92, 44}, "&Configure", "Configurations", true, "Alt+C"},
        ControlCase{"SpeedButtonAddPassword", {382, 151, 92, 44}, "Pass&words", "Configurations", true, "Alt+W"},
        ControlCase{"SpeedButtonAbout", {382, 196, 92, 44}, "&About", "", true, "Alt+A"},
        ControlCase{"SpeedButtonEnde", {382, 242, 92, 44}, "&Exit", "Leave the program", true, "Alt+E"},
        ControlCase{"GroupBox1", {12, 7, 359, 278}, "", "", false, ""},
        ControlCase{"LabelTable", {15, 15, 140, 16}, "Table to print:", "", false, ""},
        ControlCase{"EditTableName", {15, 33, 150, 21}, "*.db;*.dbf", "Selected file", true, ""},
        ControlCase{"FileListBox1", {15, 60, 150, 170}, "", "files in the selected directory", true, ""},
        ControlCase{"LabelFilter", {15, 233, 140, 15}, "Tabletype:", "", false, ""},
        ControlCase{"FilterComboBox1", {15, 248, 150, 22}, "", "Filter for files", true, ""},
        ControlCase{"LabelDirs", {179, 15, 140, 16}, "Directories:", "", false, ""},
        ControlCase{"LabelActDir", {179, 35, 158, 16}, "", "", true, ""},
        ControlCase{"DirectoryListBox1", {179, 60, 162, 170}, "", "Directories at the selected drive/alias", true, ""},
        ControlCase{"Label1", {179, 233, 140, 16}, "Drive / Alias:", "", false, ""},
        ControlCase{"DriveComboBox1", {179, 249, 162, 21}, "", "Available drives and aliases", true, ""}),
    CaseName());

TEST_F(MainWindowFixture, TabOrderRunsFromTheEditToTheDriveBox) {
    const auto window = OpenWindow();
    QStringList order;
    QWidget* widget = Child<QWidget>(*window, "EditTableName");
    for (int i = 0; i < 5; ++i) {
        order << widget->objectName();
        widget = widget->nextInFocusChain();
        while (widget->focusPolicy() == Qt::NoFocus || !widget->isEnabled()) widget = widget->nextInFocusChain();
    }
    EXPECT_EQ(order,
              QStringList({"EditTableName", "FileListBox1", "FilterComboBox1", "DirectoryListBox1", "DriveComboBox1"}));
}

}  // namespace
