#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHelpEvent>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QToolButton>
#include <QToolTip>

#include "app/directory_list_box.h"
#include "app/drive_combo_box.h"
#include "app/file_list_box.h"
#include "app/progress_popup.h"
#include "case_name.h"
#include "file_bytes.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "modal_answerer.h"
#include "paradox_writer.h"
#include "scratch_home.h"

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

TEST_F(StartUpTest, AnAliasWithoutADirectoryIsNotOffered) {
    WriteAliases(
        QStringLiteral("[Blank]\nDRIVER=STANDARD\nPATH=\n[NoPath]\nDRIVER=STANDARD\n[Tables]\nPATH=%1\n").arg(tables));
    const auto window = OpenWindow();
    EXPECT_EQ(DriveBoxTexts(*window), QStringList({">Tables"}) + DriveComboBox::MountedDrives());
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
    EXPECT_FALSE(Child<QToolButton>(*window, "SpeedButtonPreview")->isEnabled());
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

struct UnreadableDirectoryCase {
    const char* name;
    const char* lastDirectory;  // %1 stands for the tables folder
};

// A last directory that cannot be entered is reported, and the window opens on the home folder with
// everything else set up: the Passwords button, and the prompt for a protected table.
class UnreadableLastDirectoryTest : public MainWindowFixture,
                                    public testing::WithParamInterface<UnreadableDirectoryCase> {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        home = std::make_unique<ScratchHome>(QDir(scratch.path()).filePath(QStringLiteral("home")));
        testsupport::PxTable locked;
        locked.fields = {{"ID", 0x04, 4}};
        locked.password = "Sesame";
        testsupport::WriteFileBytes((home->Path() + QStringLiteral("/LOCKED.DB")).toStdString(),
                                    testsupport::ParadoxTableHeader(locked));
    }

    std::unique_ptr<ScratchHome> home;
};

TEST_P(UnreadableLastDirectoryTest, IsReportedAndTheWindowOpensOnTheHomeFolderWithPasswords) {
    const QString lastDirectory = QString::fromLatin1(GetParam().lastDirectory).replace(QStringLiteral("%1"), tables);
    WriteSettings(QStringLiteral("[System]\nLastDirectory=%1\n").arg(lastDirectory));
    ModalAnswerer answerer({QStringLiteral("OK"), QStringLiteral("OK")});
    TForm_PrintTable window;
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().title, "Quarvel V1.5");
    EXPECT_TRUE(answerer.Seen().front().text.contains(lastDirectory)) << answerer.Seen().front().text.toStdString();
    EXPECT_EQ(Child<DirectoryListBox>(window, "DirectoryListBox1")->Directory(),
              QFileInfo(home->Path()).canonicalFilePath());
    EXPECT_TRUE(Child<QToolButton>(window, "SpeedButtonAddPassword")->isEnabled());

    TForm_NexoMsg popup(&window);
    window.StartReport(popup);
    window.show();
    auto* files = Child<FileListBox>(window, "FileListBox1");
    ClickEntry(*files, QStringLiteral("LOCKED.DB"));
    QString asked;
    AnswerNextModal<QInputDialog>([&asked](QInputDialog& box) {
        asked = box.labelText();
        box.reject();
    });
    Child<QToolButton>(window, "SpeedButtonPrint")->click();
    EXPECT_TRUE(asked.contains(QStringLiteral("LOCKED.DB"))) << asked.toStdString();
    ASSERT_EQ(answerer.Seen().size(), 2);
    EXPECT_EQ(answerer.Seen().back().text, "Error opening table to print!");
}

INSTANTIATE_TEST_SUITE_P(LastDirectories, UnreadableLastDirectoryTest,
                         testing::Values(UnreadableDirectoryCase{"Vanished", "%1/gone"},
                                         UnreadableDirectoryCase{"OldWindowsPath", "C:\\DATA"},
                                         UnreadableDirectoryCase{"PlainFile", "%1/CUST.DB"}),
                         CaseName());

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
