#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/directory_list_box.h"
#include "app/drive_combo_box.h"
#include "app/file_list_box.h"
#include "app/filter_combo_box.h"
#include "case_name.h"
#include "main_window_fixture.h"
#include "modal_answerer.h"

namespace {

class SelectionTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = OpenWindowOnTables();
        edit = Child<QLineEdit>(*window, "EditTableName");
        print = Child<QToolButton>(*window, "SpeedButtonPrint");
        preview = Child<QToolButton>(*window, "SpeedButtonPreview");
        files = Child<FileListBox>(*window, "FileListBox1");
        directories = Child<DirectoryListBox>(*window, "DirectoryListBox1");
        drives = Child<DriveComboBox>(*window, "DriveComboBox1");
    }

    void Type(const QString& text) {
        edit->clear();
        QTest::keyClicks(edit, text);
    }

    void Choose(QComboBox& box, const QString& text) {
        const int index = box.findText(text);
        ASSERT_GE(index, 0) << text.toStdString();
        box.setCurrentIndex(index);
        emit box.activated(index);
    }

    std::unique_ptr<TForm_PrintTable> window;
    QLineEdit* edit = nullptr;
    QToolButton* print = nullptr;
    QToolButton* preview = nullptr;
    FileListBox* files = nullptr;
    DirectoryListBox* directories = nullptr;
    DriveComboBox* drives = nullptr;
};

struct TypedNameCase {
    const char* name;
    const char* typed;
    bool printEnabled;
};

class TypedNameTest : public SelectionTest, public testing::WithParamInterface<TypedNameCase> {};

TEST_P(TypedNameTest, PrintIsEnabledOnlyForAPlainFileThatMatches) {
    Type(QString::fromLatin1(GetParam().typed));
    EXPECT_EQ(print->isEnabled(), GetParam().printEnabled);
    EXPECT_EQ(preview->isEnabled(), GetParam().printEnabled) << "Preview follows Print";
    if (GetParam().printEnabled) {
        EXPECT_EQ(window->TableDirectory(), tables + u'/');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypedNameTest,
    testing::Values(TypedNameCase{"ExactName", "CUST.DB", true}, TypedNameCase{"OtherCase", "cust.db", true},
                    TypedNameCase{"QuestionMark", "C?ST.DB", true}, TypedNameCase{"StarInside", "ord*", true},
                    TypedNameCase{"FileOutsideTheMask", "notes.txt", true}, TypedNameCase{"LeadingStar", "*.db", false},
                    TypedNameCase{"Missing", "missing.db", false}, TypedNameCase{"Directory", "sub.db", false},
                    TypedNameCase{"HiddenFile", ".hidden.db", false}, TypedNameCase{"FolderOnly", "sub.db/", false}),
    CaseName());

TEST_F(SelectionTest, EmptyingTheEditDisablesPrint) {
    Type(QStringLiteral("CUST.DB"));
    ASSERT_TRUE(print->isEnabled());
    edit->clear();
    EXPECT_FALSE(print->isEnabled());
}

TEST_F(SelectionTest, TheRootDirectoryGetsNoSecondSlash) {
    directories->SetDirectory(QStringLiteral("/"));
    Type(QStringLiteral("x"));
    EXPECT_EQ(window->TableDirectory(), "/");
}

TEST_F(SelectionTest, ClickingATableEnablesPrint) {
    ClickEntry(*files, QStringLiteral("orders.dbf"));
    EXPECT_EQ(edit->text(), "orders.dbf");
    EXPECT_EQ(edit->selectedText(), "orders.dbf");
    EXPECT_TRUE(print->isEnabled());
    EXPECT_EQ(window->TableDirectory(), tables + u'/');
}

TEST_F(SelectionTest, ControlClickLeavingTheCurrentEntryUnselectedPutsTheMaskBack) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ClickEntry(*files, QStringLiteral("orders.dbf"), Qt::ControlModifier);
    EXPECT_EQ(edit->text(), "orders.dbf");
    ASSERT_EQ(files->selectedItems().size(), 2);
    // CUST.DB becomes current and unselected; orders.dbf stays selected.
    ClickEntry(*files, QStringLiteral("CUST.DB"), Qt::ControlModifier);
    EXPECT_EQ(files->selectedItems().size(), 1);
    EXPECT_EQ(edit->text(), "*.db;*.dbf");
    EXPECT_FALSE(print->isEnabled());
}

TEST_F(SelectionTest, ArrowKeysMoveTheCurrentTableIntoTheEdit) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    QTest::keyClick(files, Qt::Key_Down);
    EXPECT_EQ(edit->text(), "orders.dbf");
    EXPECT_TRUE(print->isEnabled());
}

TEST_F(SelectionTest, OpeningAFolderInTheTreeListsItsTables) {
    const QList<QTreeWidgetItem*> found =
        directories->findItems(QStringLiteral("sub.db"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(found.size(), 1);
    directories->setCurrentItem(found.front());
    QTest::keyClick(directories, Qt::Key_Return);
    EXPECT_EQ(directories->Directory(), tables + QStringLiteral("/sub.db"));
    EXPECT_TRUE(EntryTexts(*files).isEmpty());
    // Its parent is listed above it, one step out.
    const QList<QTreeWidgetItem*> parent =
        directories->findItems(QStringLiteral("tables"), Qt::MatchExactly | Qt::MatchRecursive);
    ASSERT_EQ(parent.size(), 1);
    directories->setCurrentItem(parent.front());
    QTest::keyClick(directories, Qt::Key_Return);
    EXPECT_EQ(directories->Directory(), tables);
    EXPECT_EQ(EntryTexts(*files), QStringList({"CUST.DB", "orders.dbf"}));
}

TEST_F(SelectionTest, ChangingTheFilterRefillsTheListAndDisablesPrint) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ASSERT_TRUE(print->isEnabled());
    auto* filter = Child<FilterComboBox>(*window, "FilterComboBox1");
    EXPECT_EQ(filter->count(), 3);
    Choose(*filter, QStringLiteral("ASCII"));
    EXPECT_EQ(EntryTexts(*files), QStringList({"notes.txt"}));
    EXPECT_EQ(edit->text(), "*.txt");
    EXPECT_FALSE(print->isEnabled());
    Choose(*filter, QStringLiteral("All Files"));
    EXPECT_EQ(EntryTexts(*files), QStringList({"CUST.DB", "notes.txt", "orders.dbf"}));
}

TEST_F(SelectionTest, ChangingTheDirectoryDisablesPrint) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ASSERT_TRUE(print->isEnabled());
    directories->SetDirectory(others);
    EXPECT_EQ(EntryTexts(*files), QStringList({"OTHER.DB"}));
    EXPECT_FALSE(print->isEnabled());
}

class AliasSelectionTest : public SelectionTest {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        WriteAliases(QStringLiteral("[Others]\nDRIVER=STANDARD\nPATH=%1\n[Gone]\nDRIVER=STANDARD\nPATH=%2/gone\n")
                         .arg(others, tables));
        window = OpenWindowOnTables();
        files = Child<FileListBox>(*window, "FileListBox1");
        directories = Child<DirectoryListBox>(*window, "DirectoryListBox1");
        drives = Child<DriveComboBox>(*window, "DriveComboBox1");
    }
};

TEST_F(AliasSelectionTest, ChoosingAnAliasMovesToItsDirectory) {
    ModalAnswerer answerer({});
    Choose(*drives, QStringLiteral(">Others"));
    EXPECT_EQ(directories->Directory(), others);
    EXPECT_EQ(EntryTexts(*files), QStringList({"OTHER.DB"}));
    EXPECT_EQ(drives->currentText(), ">Others");
    const auto* label = Child<QLabel>(*window, "LabelActDir");
    EXPECT_EQ(label->text(), QFontMetrics(label->font()).elidedText(others, Qt::ElideMiddle, label->width()));
    EXPECT_TRUE(answerer.Seen().isEmpty());
}

TEST_F(AliasSelectionTest, AnAliasWhoseDirectoryIsGoneReachesTheGeneralErrorHandler) {
    ModalAnswerer answerer({QStringLiteral("OK")});
    Choose(*drives, QStringLiteral(">Gone"));
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().title, "Quarvel V1.5");
    EXPECT_EQ(answerer.Seen().front().text,
              QStringLiteral("Cannot open the directory %1/gone (alias Gone)").arg(tables));
    EXPECT_EQ(directories->Directory(), tables);
}

TEST_F(AliasSelectionTest, ADriveThatCannotBeReadBringsBackThePreviousOneSilently) {
    drives->AddDrives({QStringLiteral("/no/such/drive")});
    ModalAnswerer answerer({});
    Choose(*drives, QStringLiteral("/no/such/drive"));
    EXPECT_EQ(directories->Directory(), tables);
    EXPECT_EQ(EntryTexts(*files), QStringList({"CUST.DB", "orders.dbf"}));
    EXPECT_EQ(drives->currentText(), DirectoryListBox::DriveOf(tables));
    EXPECT_TRUE(answerer.Seen().isEmpty());
}

TEST_F(AliasSelectionTest, ChoosingADriveMovesToItsRoot) {
    Choose(*drives, QStringLiteral(">Others"));
    Choose(*drives, QStringLiteral("/"));
    EXPECT_EQ(directories->Directory(), DirectoryListBox::DriveOf(others) == u"/" ? others : QStringLiteral("/"));
}

}  // namespace
