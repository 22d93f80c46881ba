#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>

#include "app/directory_list_box.h"
#include "app/drive_combo_box.h"
#include "app/file_list_box.h"
#include "case_name.h"
#include "main_window_fixture.h"
#include "modal_answerer.h"

namespace {

class StartUpTest : public MainWindowFixture {
  protected:
    static QStringList DriveBoxTexts(const TForm_PrintTable& window) {
        const auto* box = Child<QComboBox>(window, "DriveComboBox1");
        QStringList texts;
        for (int i = 0; i < box->count(); ++i) texts << box->itemText(i);
        return texts;
    }
};

TEST_F(StartUpTest, ListsAliasesWithAPathFirstThenTheDrives) {
    // Names deliberately out of order and in mixed case; Remote has no path, so it is not offered.
    WriteAliases(QStringLiteral(
                     "[Zeta]\nDRIVER=STANDARD\nPATH=%1\n[Remote]\nDRIVER=INTRBASE\n[alpha]\nDRIVER=STANDARD\nPATH=%2\n")
                     .arg(tables, others));
    const auto window = OpenWindow();
    const QStringList texts = DriveBoxTexts(*window);
    ASSERT_GE(texts.size(), 3);
    EXPECT_EQ(texts.mid(0, 2), QStringList({">alpha", ">Zeta"}));
    EXPECT_EQ(texts.mid(2), DriveComboBox::MountedDrives());
    EXPECT_EQ(texts[2], "/");
    const auto* box = Child<QComboBox>(*window, "DriveComboBox1");
    EXPECT_FALSE(box->itemIcon(0).isNull());
    EXPECT_FALSE(box->itemIcon(1).isNull());
    // The box still shows the drive the program started on.
    EXPECT_EQ(box->currentText(), DirectoryListBox::DriveOf(QDir::currentPath()));
}

TEST_F(StartUpTest, WithoutAliasesOnlyDrivesAreListed) {
    WriteAliases(QStringLiteral("[Remote]\nDRIVER=INTRBASE\n"));
    const auto window = OpenWindow();
    EXPECT_EQ(DriveBoxTexts(*window), DriveComboBox::MountedDrives());
}

TEST_F(StartUpTest, OpensWithTheMaskInTheEditAndPrintDisabled) {
    const auto window = OpenWindowOnTables();
    EXPECT_EQ(window->windowTitle(), "Quarvel V1.6");
    EXPECT_EQ(window->size(), QSize(485, 308));
    EXPECT_EQ(Child<QLineEdit>(*window, "EditTableName")->text(), "*.db;*.dbf");
    EXPECT_FALSE(Child<QToolButton>(*window, "SpeedButtonPrint")->isEnabled());
    EXPECT_EQ(Child<DirectoryListBox>(*window, "DirectoryListBox1")->Directory(), tables);
    // The last directory moves the tree, not the drive box.
    EXPECT_EQ(Child<QComboBox>(*window, "DriveComboBox1")->currentText(),
              DirectoryListBox::DriveOf(QDir::currentPath()));
    EXPECT_EQ(EntryTexts(*Child<FileListBox>(*window, "FileListBox1")), QStringList({"CUST.DB", "orders.dbf"}));
    const auto* label = Child<QLabel>(*window, "LabelActDir");
    EXPECT_EQ(label->text(), QFontMetrics(label->font()).elidedText(tables, Qt::ElideMiddle, label->width()));
}

TEST_F(StartUpTest, AnEmptyLastDirectoryLeavesTheCurrentDirectory) {
    WriteSettings(QStringLiteral("[System]\nLastDirectory=\n"));
    const auto window = OpenWindow();
    EXPECT_EQ(Child<DirectoryListBox>(*window, "DirectoryListBox1")->Directory(), QDir::current().canonicalPath());
}

TEST_F(StartUpTest, AVanishedLastDirectoryIsReportedAndTheWindowOpensAllTheSame) {
    WriteSettings(QStringLiteral("[System]\nLastDirectory=%1/gone\n").arg(tables));
    ModalAnswerer answerer({QStringLiteral("OK")});
    const auto window = OpenWindow();
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().title, "Quarvel V1.5");
    EXPECT_TRUE(answerer.Seen().front().text.contains(tables + QStringLiteral("/gone")));
    EXPECT_EQ(Child<DirectoryListBox>(*window, "DirectoryListBox1")->Directory(), QDir::current().canonicalPath());
}

TEST_F(StartUpTest, ReadsThePrintingFont) {
    WriteSettings(QStringLiteral("[FONT]\nName=Courier New\nSize=12\n"));
    EXPECT_EQ(OpenWindow()->GetPrintFont().name, "Courier New");
    EXPECT_EQ(OpenWindow()->GetPrintFont().size, 12);
    WriteSettings({});
    EXPECT_EQ(OpenWindow()->GetPrintFont().name, "Arial");
    EXPECT_EQ(OpenWindow()->GetPrintFont().size, 10);
}

struct HintCase {
    const char* name;
    const char* settings;
    bool shown;
};

class HintTest : public MainWindowFixture, public testing::WithParamInterface<HintCase> {};

TEST_P(HintTest, HintsFollowShowHints) {
    const auto window = OpenWindowOnTables(QString::fromLatin1(GetParam().settings));
    QToolTip::hideText();
    auto* button = Child<QToolButton>(*window, "SpeedButtonEnde");
    QHelpEvent event(QEvent::ToolTip, QPoint(5, 5), button->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(button, &event);
    EXPECT_EQ(QToolTip::text(), GetParam().shown ? QStringLiteral("Leave the program") : QString());
    QToolTip::hideText();
}

INSTANTIATE_TEST_SUITE_P(Settings, HintTest,
                         testing::Values(HintCase{"Absent", "", true}, HintCase{"On", "[Options]\nShowHints=1\n", true},
                                         HintCase{"Off", "[Options]\nShowHints=0\n", false}),
                         CaseName());

TEST_F(StartUpTest, ExitWritesTheLastDirectoryEvenWithoutPrinting) {
    auto window = OpenWindowOnTables();
    Child<DirectoryListBox>(*window, "DirectoryListBox1")->SetDirectory(others);
    Child<QToolButton>(*window, "SpeedButtonEnde")->click();
    EXPECT_FALSE(window->isVisible());
    window.reset();
    EXPECT_EQ(ReadSetting("System", "LastDirectory"), others);
}

}  // namespace
