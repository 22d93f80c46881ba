#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QToolButton>
#include <QWidget>
#include <QWindow>

#include "app/about_box.h"
#include "app/directory_list_box.h"
#include "app/file_list_box.h"
#include "app/preview_window.h"
#include "app/progress_popup.h"
#include "app/qt_report_ui.h"
#include "dbase_fixture_writer.h"
#include "file_bytes.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "modal_answerer.h"
#include "printing/qt_printer.h"
#include "scratch_home.h"

namespace {

class QtReportUiTest : public testing::Test {
  protected:
    QWidget mainWindow;
    TForm_NexoMsg popup{&mainWindow};
    QtReportUi ui{mainWindow, popup};
};

TEST_F(QtReportUiTest, ErrorBoxIsTitledErrorWithOneOkButton) {
    ModalAnswerer answerer({QStringLiteral("OK")});
    ui.ShowError(QStringLiteral("Error printing table structure!\r\n"), {});
    ASSERT_EQ(answerer.Seen().size(), 1);
    const ModalAnswerer::SeenBox& box = answerer.Seen().front();
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.text, "Error printing table structure!");
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.buttons, QStringList({"OK"}));
}

TEST_F(QtReportUiTest, TheReasonOfAFailureIsTheErrorBoxsDetail) {
    ModalAnswerer answerer({QStringLiteral("OK")});
    ui.ShowError(QStringLiteral("Error opening table to print!\r\n"),
                 QStringLiteral("SHORT.DB: the file ends at byte 100, inside its 2048-byte header"));
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().text, "Error opening table to print!");
    EXPECT_EQ(answerer.Seen().front().detail, "SHORT.DB: the file ends at byte 100, inside its 2048-byte header");
    EXPECT_TRUE(answerer.Seen().front().buttons.contains("OK"));
}

TEST_F(QtReportUiTest, WaitCursorIsSetOnceAndTheArrowRestoresIt) {
    ui.SetWaitCursor();
    ui.SetWaitCursor();
    ASSERT_NE(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    ui.SetArrowCursor();
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    ui.SetArrowCursor();  // an arrow without a wait cursor takes nobody else's cursor away
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST_F(QtReportUiTest, ProgressPopUpShowsTheTextAndHides) {
    EXPECT_FALSE(popup.isVisible());
    ui.ShowProgress(QStringLiteral("Printing structure of table CUST.DB..."));
    EXPECT_TRUE(popup.isVisible());
    EXPECT_EQ(popup.Message(), "Printing structure of table CUST.DB...");
    EXPECT_EQ(popup.size(), QSize(342, 65));
    EXPECT_TRUE(popup.windowFlags().testFlag(Qt::FramelessWindowHint));
    ui.HideProgress();
    EXPECT_FALSE(popup.isVisible());
}

// Counts the paint events of one widget and keeps the text it showed at the last one.
class PaintWatcher : public QObject {
  public:
    explicit PaintWatcher(QLabel& watched) : label(watched) { label.installEventFilter(this); }

    int paints = 0;
    QString lastPaintedText;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
            lastPaintedText = label.text();
        }
        return false;
    }

  private:
    QLabel& label;
};

// The report draws its pages without returning to the event loop, so the pop-up must be on the screen and
// painted by the time ShowProgress returns, for its first table and for every later one.
TEST_F(QtReportUiTest, ProgressPopUpIsPaintedBeforeShowProgressReturns) {
    auto* message = popup.findChild<QLabel*>(QStringLiteral("Msg"));
    ASSERT_NE(message, nullptr);
    PaintWatcher watcher(*message);
    for (const QString& text : {QStringLiteral("Printing structure of table CUST.DB..."),
                                QStringLiteral("Printing structure of table ORDERS.DBF...")}) {
        ui.ShowProgress(text);
        ASSERT_NE(popup.windowHandle(), nullptr);
        EXPECT_TRUE(popup.windowHandle()->isExposed());
        EXPECT_EQ(watcher.lastPaintedText, text);
        ui.HideProgress();
    }
    EXPECT_GE(watcher.paints, 2);
}

// The whole road: the real report prints on the PDF printer of the user's documents folder.
class PrintToPdfTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (!printing::DefaultSystemPrinterName().isEmpty()) GTEST_SKIP() << "a system printer would get the jobs";
        home = std::make_unique<ScratchHome>(QDir(scratch.path()).filePath(QStringLiteral("home")));
        testsupport::DbfLayout table;
        table.fields = {{"NAME", 'C', 20}, {"CITY", 'C', 15}};
        const std::vector<std::uint8_t> bytes = testsupport::BuildDbf(table);
        QFile file(others + QStringLiteral("/TABLE.DBF"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }

    std::unique_ptr<ScratchHome> home;
};

TEST_F(PrintToPdfTest, ABrokenTableIsReportedThenThePromptLetsTheNextOnePrint) {
    WriteSettings(QStringLiteral("[System]\nLastDirectory=%1\n").arg(others));
    TForm_PrintTable window;
    TForm_NexoMsg popup(&window);
    TForm_OrderCopy about(&window);
    window.SetAboutBox(about);
    window.StartReport(popup);
    window.show();
    auto* files = Child<FileListBox>(window, "FileListBox1");
    ASSERT_EQ(EntryTexts(*files), QStringList({"OTHER.DB", "TABLE.DBF"}));
    ClickEntry(*files, QStringLiteral("OTHER.DB"));
    ClickEntry(*files, QStringLiteral("TABLE.DBF"), Qt::ControlModifier);

    ModalAnswerer answerer({QStringLiteral("OK"), QStringLiteral("&Yes"), QStringLiteral("OK")});
    Child<QToolButton>(window, "SpeedButtonPrint")->click();

    EXPECT_EQ(answerer.SeenTexts(),
              QStringList({"Error opening table to print!", "Continue printing tables after error ?",
                           QStringLiteral("The report was saved as the PDF file TABLE.DBF.pdf in the folder\n%1")
                               .arg(home->Documents())}));
    EXPECT_EQ(QDir(home->Documents()).entryList({QStringLiteral("*.pdf")}), QStringList({"TABLE.DBF.pdf"}));
    EXPECT_FALSE(popup.isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// A settings file that cannot be written: its write error is shown once, and then every table prints.
TEST_F(PrintToPdfTest, AnUnwritableSettingsFileIsShownOnceThenEveryTablePrints) {
    const QString notAFolder = QDir(scratch.path()).filePath(QStringLiteral("not-a-folder"));
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("QUARVEL_SETTINGS", (notAFolder + QStringLiteral("/QUARVL13.INI")).toLocal8Bit());
    testsupport::DbfLayout second;
    second.fields = {{"CODE", 'N', 5}};
    testsupport::WriteFileBytes((others + QStringLiteral("/SECOND.DBF")).toStdString(), testsupport::BuildDbf(second));
    ModalAnswerer answerer({QStringLiteral("OK"), QStringLiteral("OK"), QStringLiteral("OK")});
    {
        TForm_PrintTable window;
        TForm_NexoMsg popup(&window);
        window.StartReport(popup);
        window.show();
        Child<DirectoryListBox>(window, "DirectoryListBox1")->SetDirectory(others);
        auto* files = Child<FileListBox>(window, "FileListBox1");
        ClickEntry(*files, QStringLiteral("SECOND.DBF"));
        ClickEntry(*files, QStringLiteral("TABLE.DBF"), Qt::ControlModifier);

        Child<QToolButton>(window, "SpeedButtonPrint")->click();

        const QString refused = QStringLiteral("Unable to write to %1/QUARVL13.INI").arg(notAFolder);
        ASSERT_EQ(answerer.SeenTexts().size(), 2);
        EXPECT_EQ(answerer.SeenTexts().front(), refused);
        EXPECT_EQ(
            answerer.SeenTexts().back(),
            QStringLiteral("The reports were saved as PDF files in the folder\n%1\n\nSECOND.DBF.pdf\nTABLE.DBF.pdf")
                .arg(home->Documents()));
        EXPECT_EQ(QDir(home->Documents()).entryList({QStringLiteral("*.pdf")}),
                  QStringList({"SECOND.DBF.pdf", "TABLE.DBF.pdf"}));

        // A preview runs a report of its own, which does not tell again.
        bool previewed = false;
        AnswerNextModal<PreviewWindow>([&previewed](PreviewWindow& preview) {
            previewed = true;
            preview.reject();
        });
        Child<QToolButton>(window, "SpeedButtonPreview")->click();
        EXPECT_TRUE(previewed);
        EXPECT_EQ(answerer.SeenTexts().size(), 2);
    }
}

// After printing to PDF files the user hears where they went and can open that folder; a table of the same
// name from another folder gets a free name beside the earlier report instead of replacing it.
TEST_F(PrintToPdfTest, ThePdfFilesAreNamedWithTheirFolderAndNeverReplaceEachOther) {
    QFile::copy(others + QStringLiteral("/TABLE.DBF"), tables + QStringLiteral("/TABLE.DBF"));
    TForm_PrintTable window;
    TForm_NexoMsg popup(&window);
    window.StartReport(popup);
    QStringList opened;
    window.SetFolderOpener([&opened](const QString& folder) { opened << folder; });
    window.show();
    auto* directories = Child<DirectoryListBox>(window, "DirectoryListBox1");
    auto* files = Child<FileListBox>(window, "FileListBox1");
    ModalAnswerer answerer({QStringLiteral("OK"), QStringLiteral("&Open Folder")});
    for (const QString& folder : {others, tables}) {
        directories->SetDirectory(folder);
        ClickEntry(*files, QStringLiteral("TABLE.DBF"));
        Child<QToolButton>(window, "SpeedButtonPrint")->click();
    }

    EXPECT_EQ(QDir(home->Documents()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name),
              QStringList({"TABLE.DBF (2).pdf", "TABLE.DBF.pdf"}));
    ASSERT_EQ(answerer.Seen().size(), 2);
    EXPECT_EQ(answerer.Seen()[1].text,
              QStringLiteral("The report was saved as the PDF file TABLE.DBF (2).pdf in the folder\n%1")
                  .arg(home->Documents()));
    QStringList buttons = answerer.Seen()[1].buttons;
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"&Open Folder", "OK"}));
    EXPECT_EQ(answerer.Seen()[1].defaultButton, "OK");
    EXPECT_EQ(opened, QStringList({home->Documents()}));
}

// A name that is not UTF-8 (Latin-1 "K\xfcche.dbf", as old media leave them) is listed with its byte escaped,
// and printed from its real file to a PDF file of a UTF-8 name. A named pipe beside it is not listed.
TEST_F(PrintToPdfTest, ATableNamedInLatin1IsListedEscapedAndPrinted) {
    const std::string folder = QFile::encodeName(others).toStdString();
    {
        testsupport::DbfLayout table;
        table.fields = {{"NAME", 'C', 20}};
        testsupport::WriteFileBytes(folder + "/K\xFC" + "che.dbf", testsupport::BuildDbf(table));
    }
    ASSERT_EQ(::mkfifo((folder + "/PIPE.DBF").c_str(), 0600), 0);
    WriteSettings(QStringLiteral("[System]\nLastDirectory=%1\n").arg(others));
    TForm_PrintTable window;
    TForm_NexoMsg popup(&window);
    window.StartReport(popup);
    window.show();
    auto* files = Child<FileListBox>(window, "FileListBox1");
    const QString shown = QStringLiteral("K\\xFCche.dbf");
    ASSERT_EQ(EntryTexts(*files), QStringList({shown, "OTHER.DB", "TABLE.DBF"}));
    ClickEntry(*files, shown);

    ModalAnswerer answerer({QStringLiteral("OK")});
    Child<QToolButton>(window, "SpeedButtonPrint")->click();

    EXPECT_EQ(answerer.SeenTexts(), QStringList({QStringLiteral("The report was saved as the PDF file %1.pdf in the "
                                                                "folder\n%2")
                                                     .arg(shown, home->Documents())}));
    EXPECT_EQ(QDir(home->Documents()).entryList({QStringLiteral("*.pdf")}), QStringList({shown + ".pdf"}));
}

// Names in the double-byte code pages reach the PDF as their characters: a GBK table by its own mark, and a Big5
// table without one by the encoding that the settings file chooses when the report runs.
TEST_F(PrintToPdfTest, EastAsianNamesArePrintedInTheTablesOrTheChosenEncoding) {
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) GTEST_SKIP() << "no pdftotext";
    struct Case {
        QString file;
        std::uint8_t languageDriverId;
        std::string nameBytes;
        QString settings;
        QString name;
    };
    const std::vector<Case> cases = {
        {QStringLiteral("GBK.DBF"), 0x4D, "\xC9\xE8\xBC\xC6\xB1\xE0\xBA\xC5", QString(), QStringLiteral("设计编号")},
        {QStringLiteral("BIG5.DBF"), 0x00, "\xB9\x71\xB8\xDC", QStringLiteral("[Text]\nEncoding=BIG5\n"),
         QStringLiteral("電話")},
    };
    for (const Case& c : cases) {
        testsupport::DbfLayout table;
        table.languageDriverId = c.languageDriverId;
        table.fields = {{c.nameBytes, 'C', 20}};
        testsupport::WriteFileBytes((others + u'/' + c.file).toStdString(), testsupport::BuildDbf(table));
    }
    WriteSettings(QStringLiteral("[System]\nLastDirectory=%1\n").arg(others));
    TForm_PrintTable window;
    TForm_NexoMsg popup(&window);
    window.StartReport(popup);
    window.show();
    auto* files = Child<FileListBox>(window, "FileListBox1");
    ModalAnswerer answerer({QStringLiteral("OK"), QStringLiteral("OK")});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.toStdString());
        if (!c.settings.isEmpty())
            WriteSettings(QStringLiteral("[System]\nLastDirectory=%1\n").arg(others) + c.settings);
        ClickEntry(*files, c.file);
        Child<QToolButton>(window, "SpeedButtonPrint")->click();
        QProcess reader;
        reader.start(pdftotext,
                     {QDir(home->Documents()).filePath(c.file + QStringLiteral(".pdf")), QStringLiteral("-")});
        ASSERT_TRUE(reader.waitForFinished());
        EXPECT_TRUE(QString::fromUtf8(reader.readAllStandardOutput()).contains(c.name));
    }
}

}  // namespace
