#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>

#include "app/file_list_box.h"
#include "main_window_fixture.h"
#include "modal_answerer.h"

namespace {

class PrintButtonTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        window = OpenWindowOnTables();
        files = Child<FileListBox>(*window, "FileListBox1");
        print = Child<QToolButton>(*window, "SpeedButtonPrint");
        window->SetPrintTable([this](const QString& fileName) {
            printed << fileName;
            return !failing.contains(fileName);
        });
    }

    std::unique_ptr<TForm_PrintTable> window;
    FileListBox* files = nullptr;
    QToolButton* print = nullptr;
    QStringList printed;
    QStringList failing;
};

TEST_F(PrintButtonTest, PrintsTheSelectedEntriesInListOrderAfterAPromptAnsweredAll) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ClickEntry(*files, QStringLiteral("orders.dbf"), Qt::ControlModifier);
    ASSERT_TRUE(print->isEnabled());
    failing = {QStringLiteral("CUST.DB")};
    ModalAnswerer answerer({QStringLiteral("&All")});
    print->click();
    EXPECT_EQ(printed, QStringList({"CUST.DB", "orders.dbf"}));
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().text, "Continue printing tables after error ?");
    EXPECT_EQ(answerer.Unanswered(), 0);
}

TEST_F(PrintButtonTest, NoAtThePromptStopsTheCommand) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ClickEntry(*files, QStringLiteral("orders.dbf"), Qt::ControlModifier);
    failing = {QStringLiteral("CUST.DB")};
    ModalAnswerer answerer({QStringLiteral("&No")});
    print->click();
    EXPECT_EQ(printed, QStringList({"CUST.DB"}));
    EXPECT_EQ(answerer.Seen().size(), 1);
}

TEST_F(PrintButtonTest, ATypedNameEnablesPrintButOnlySelectedEntriesPrint) {
    QTest::keyClicks(Child<QLineEdit>(*window, "EditTableName"), QStringLiteral("CUST.DB"));
    ASSERT_TRUE(print->isEnabled());
    ASSERT_TRUE(files->selectedItems().isEmpty());
    ModalAnswerer answerer({});
    print->click();
    EXPECT_TRUE(printed.isEmpty());
    EXPECT_TRUE(answerer.Seen().isEmpty());
}

TEST_F(PrintButtonTest, DoubleClickPrintsOnlyWhilePrintIsEnabled) {
    files->item(0)->setSelected(true);
    ASSERT_FALSE(print->isEnabled());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, QPoint(5, files->height() - 10));  // below the entries
    EXPECT_TRUE(printed.isEmpty());

    const QPoint onOrders = files->visualItemRect(files->item(1)).center();
    QTest::mouseClick(files->viewport(), Qt::LeftButton, {}, onOrders);
    ASSERT_TRUE(print->isEnabled());
    QTest::mouseDClick(files->viewport(), Qt::LeftButton, {}, onOrders);
    EXPECT_EQ(printed, QStringList({"orders.dbf"}));
}

TEST_F(PrintButtonTest, APrintClickedWhileAReportPrintsIsRefused) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ClickEntry(*files, QStringLiteral("orders.dbf"), Qt::ControlModifier);
    int nestedRuns = 0;
    window->SetPrintTable([&](const QString& fileName) {
        printed << fileName;
        // The user clicks Print again while this table spools.
        const int before = static_cast<int>(printed.size());
        print->click();
        nestedRuns += static_cast<int>(printed.size()) - before;
        return true;
    });
    print->click();
    EXPECT_EQ(printed, QStringList({"CUST.DB", "orders.dbf"}));
    EXPECT_EQ(nestedRuns, 0);
    // Once the command has ended, Print works again.
    printed.clear();
    window->SetPrintTable([&](const QString& fileName) {
        printed << fileName;
        return true;
    });
    print->click();
    EXPECT_EQ(printed.size(), 2);
}

TEST_F(PrintButtonTest, AnErrorTheReportDoesNotHandleEndsTheCommandInTheGeneralErrorHandler) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    ClickEntry(*files, QStringLiteral("orders.dbf"), Qt::ControlModifier);
    window->SetPrintTable([&](const QString& fileName) -> bool {
        printed << fileName;
        throw std::runtime_error("No printer is installed");
    });
    ModalAnswerer answerer({QStringLiteral("OK")});
    print->click();
    EXPECT_EQ(printed, QStringList({"CUST.DB"}));
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().title, "Quarvel V1.5");
    EXPECT_EQ(answerer.Seen().front().text, "No printer is installed");
    // The program goes on: the next command runs.
    window->SetPrintTable([&](const QString& fileName) {
        printed << fileName;
        return true;
    });
    print->click();
    EXPECT_EQ(printed.size(), 3);
}

TEST_F(PrintButtonTest, AnErrorOfNoKnownKindStillEndsInABoxAndNotInACrash) {
    ClickEntry(*files, QStringLiteral("CUST.DB"));
    window->SetPrintTable([](const QString&) -> bool { throw 42; });
    ModalAnswerer answerer({QStringLiteral("OK")});
    print->click();
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().text, "An unexpected error occurred.");
}

}  // namespace
