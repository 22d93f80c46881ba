// The print preview: the pages the current printer would print, through the same report and printing layer, page
// by page, with zoom, the settings in force, and a Print button.

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPageLayout>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <functional>

#include "app/file_list_box.h"
#include "app/preview_window.h"
#include "app/progress_popup.h"
#include "dbase_fixture_writer.h"
#include "file_bytes.h"
#include "main_window_fixture.h"
#include "modal_answer.h"
#include "modal_answerer.h"
#include "paradox_writer.h"
#include "printing/qt_printer.h"
#include "scratch_home.h"
#include "settings/settings_file.h"

namespace {

// Counts the preview windows that show while it lives.
class PreviewsShown : public QObject {
  public:
    PreviewsShown() { qApp->installEventFilter(this); }
    ~PreviewsShown() override { qApp->removeEventFilter(this); }
    int count = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<PreviewWindow*>(watched) != nullptr) ++count;
        return false;
    }
};

int PdfPages(const QString& file) {
    QProcess pdfinfo;
    pdfinfo.start(QStringLiteral("pdfinfo"), {file});
    if (!pdfinfo.waitForFinished()) return -1;
    const QRegularExpressionMatch pages = QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)"))
                                              .match(QString::fromUtf8(pdfinfo.readAllStandardOutput()));
    return pages.hasMatch() ? pages.captured(1).toInt() : -1;
}

class PreviewTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (!printing::DefaultSystemPrinterName().isEmpty()) GTEST_SKIP() << "a system printer would get the jobs";
        home = std::make_unique<ScratchHome>(QDir(scratch.path()).filePath(QStringLiteral("home")));
        testsupport::DbfLayout wide;  // a field list of several pages
        for (int i = 1; i <= 120; ++i) wide.fields.push_back({"FIELD" + std::to_string(i), 'C', 10});
        testsupport::WriteFileBytes((tables + QStringLiteral("/WIDE.DBF")).toStdString(), testsupport::BuildDbf(wide));
        const std::vector<std::uint8_t> header = testsupport::ParadoxTableHeader(testsupport::PxTable{});
        testsupport::WriteFileBytes((tables + QStringLiteral("/SHORT.DB")).toStdString(),
                                    std::vector<std::uint8_t>(header.begin(), header.begin() + 100));
    }

    void OpenTheWindow(const QString& settings = {}) {
        window = OpenWindowOnTables(settings);
        popup = std::make_unique<TForm_NexoMsg>(window.get());
        window->StartReport(*popup);
    }

    // Chooses table and opens its preview, acting on the window once it shows.
    void Preview(const QString& table, std::function<void(PreviewWindow&)> act) {
        ClickEntry(*Child<FileListBox>(*window, "FileListBox1"), table);
        AnswerNextModal<PreviewWindow>(std::move(act));
        Child<QToolButton>(*window, "SpeedButtonPreview")->click();
    }

    static QToolButton* Tool(const PreviewWindow& preview, const char* name) {
        auto* tool = preview.findChild<QToolButton*>(QString::fromLatin1(name));
        if (tool == nullptr) ADD_FAILURE() << "no tool " << name;
        return tool;
    }
    static QPrintPreviewWidget* Pages(const PreviewWindow& preview) {
        return preview.findChild<QPrintPreviewWidget*>(QStringLiteral("PreviewPages"));
    }

    std::unique_ptr<ScratchHome> home;
    std::unique_ptr<TForm_PrintTable> window;
    std::unique_ptr<TForm_NexoMsg> popup;
};

TEST_F(PreviewTest, ShowsThePagesThatPrintPrintsAndPrintsThem) {
    OpenTheWindow();
    QString title;
    int pages = 0;
    ModalAnswerer pdfBox({QStringLiteral("OK")});
    Preview(QStringLiteral("WIDE.DBF"), [&](PreviewWindow& preview) {
        title = preview.windowTitle();
        pages = preview.PageCount();
        Tool(preview, "ButtonPrint")->click();
    });
    EXPECT_EQ(title, "Quarvel : WIDE.DBF - Preview");
    EXPECT_GT(pages, 1);
    EXPECT_EQ(PdfPages(home->Documents() + QStringLiteral("/WIDE.DBF.pdf")), pages);
    EXPECT_EQ(pdfBox.Seen().size(), 1) << "the printed file is named as after any Print";
    EXPECT_TRUE(window->findChildren<PreviewWindow*>().isEmpty()) << "printing closes the preview";
}

TEST_F(PreviewTest, GoesPageByPageAndZooms) {
    OpenTheWindow();
    QStringList labels;
    bool previousAtFirstPage = true;
    qreal fitted = 0;
    qreal zoomedIn = 0;
    QPrintPreviewWidget::ZoomMode afterPageWidth = QPrintPreviewWidget::CustomZoom;
    Preview(QStringLiteral("WIDE.DBF"), [&](PreviewWindow& preview) {
        const auto* label = preview.findChild<QLabel*>(QStringLiteral("LabelPage"));
        labels << label->text();
        previousAtFirstPage = Tool(preview, "ButtonPrevious")->isEnabled();
        Tool(preview, "ButtonNext")->click();
        labels << label->text();
        Tool(preview, "ButtonPrevious")->click();
        labels << label->text();
        fitted = Pages(preview)->zoomFactor();
        Tool(preview, "ButtonZoomIn")->click();
        zoomedIn = Pages(preview)->zoomFactor();
        Tool(preview, "ButtonPageWidth")->click();
        afterPageWidth = Pages(preview)->zoomMode();
        preview.reject();
    });
    ASSERT_EQ(labels.size(), 3);
    const QString count = labels[0].section(u' ', 3);
    EXPECT_EQ(labels, QStringList({"Page 1 of " + count, "Page 2 of " + count, "Page 1 of " + count}));
    EXPECT_FALSE(previousAtFirstPage);
    EXPECT_GT(zoomedIn, fitted);
    EXPECT_EQ(afterPageWidth, QPrintPreviewWidget::FitToWidth);
}

// What the configuration dialog saved shows at once in the next preview.
TEST_F(PreviewTest, ShowsTheSettingsInForce) {
    OpenTheWindow();
    const auto orientationAndPages = [this] {
        std::pair<QPageLayout::Orientation, int> seen{};
        Preview(QStringLiteral("WIDE.DBF"), [&seen](PreviewWindow& preview) {
            seen = {Pages(preview)->orientation(), preview.PageCount()};
            preview.reject();
        });
        return seen;
    };
    const auto portrait = orientationAndPages();
    SettingsFile(QDir(scratch.path()).filePath(QStringLiteral("QUARVL13.INI")).toStdString())
        .WriteFlag("Options", "Portrait", false);
    const auto landscape = orientationAndPages();
    EXPECT_EQ(portrait.first, QPageLayout::Portrait);
    EXPECT_EQ(landscape.first, QPageLayout::Landscape);
    EXPECT_GT(landscape.second, portrait.second) << "fewer rows fit on a landscape page";
}

TEST_F(PreviewTest, ATableThatCannotBeOpenedShowsItsErrorAndNoPreview) {
    OpenTheWindow();
    const PreviewsShown previews;
    ModalAnswerer answerer({QStringLiteral("OK")});
    ClickEntry(*Child<FileListBox>(*window, "FileListBox1"), QStringLiteral("SHORT.DB"));
    Child<QToolButton>(*window, "SpeedButtonPreview")->click();
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_EQ(answerer.Seen().front().text, "Error opening table to print!");
    EXPECT_FALSE(answerer.Seen().front().detail.isEmpty());
    EXPECT_EQ(previews.count, 0);
}

}  // namespace
