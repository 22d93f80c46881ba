// A password typed at the desktop program's prompt serves the rest of the session and is written nowhere; a
// wrong one is named as such when the box comes back.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QTimer>
#include <QToolButton>

#include "app/directory_list_box.h"
#include "app/file_list_box.h"
#include "app/progress_popup.h"
#include "file_bytes.h"
#include "main_window_fixture.h"
#include "modal_answerer.h"
#include "paradox_writer.h"
#include "printing/qt_printer.h"
#include "scratch_home.h"

namespace {

class SessionPasswordTest : public MainWindowFixture {
  protected:
    void SetUp() override {
        MainWindowFixture::SetUp();
        if (!printing::DefaultSystemPrinterName().isEmpty()) GTEST_SKIP() << "a system printer would get the jobs";
        home = std::make_unique<ScratchHome>(QDir(scratch.path()).filePath(QStringLiteral("home")));
        testsupport::PxTable locked;
        locked.fields = {{"ID", 0x04, 4}};
        locked.password = "Sesame";
        testsupport::WriteFileBytes((others + QStringLiteral("/LOCKED.DB")).toStdString(),
                                    testsupport::ParadoxTableHeader(locked));
    }

    // Answers each password box that opens with the next answer, and cancels it when there is none left,
    // noting what each box said.
    void AnswerPasswordBoxes(QStringList answers) {
        pendingAnswers = std::move(answers);
        QObject::connect(&poll, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            questions << box->labelText();
            if (pendingAnswers.isEmpty()) {
                box->reject();
                return;
            }
            box->setTextValue(pendingAnswers.takeFirst());
            box->accept();
        });
        poll.start(5);
    }

    std::unique_ptr<ScratchHome> home;
    QTimer poll;
    QStringList pendingAnswers;
    QStringList questions;
};

TEST_F(SessionPasswordTest, ATypedPasswordServesTheRestOfTheSessionAndAWrongOneIsNamed) {
    TForm_PrintTable window;
    TForm_NexoMsg popup(&window);
    window.StartReport(popup);
    window.show();
    Child<DirectoryListBox>(window, "DirectoryListBox1")->SetDirectory(others);
    ClickEntry(*Child<FileListBox>(window, "FileListBox1"), QStringLiteral("LOCKED.DB"));
    auto* print = Child<QToolButton>(window, "SpeedButtonPrint");
    ModalAnswerer boxes({QStringLiteral("OK"), QStringLiteral("OK")});

    AnswerPasswordBoxes({QStringLiteral("wrong"), QStringLiteral("Sesame")});
    print->click();
    ASSERT_EQ(questions.size(), 2);
    EXPECT_FALSE(questions[0].contains(QStringLiteral("Wrong password"))) << questions[0].toStdString();
    EXPECT_TRUE(questions[1].startsWith(QStringLiteral("Wrong password."))) << questions[1].toStdString();

    print->click();
    EXPECT_EQ(questions.size(), 2) << "the next print of the same table asks nothing";
    EXPECT_TRUE(QFile::exists(home->Documents() + QStringLiteral("/LOCKED.DB (2).pdf")));
    EXPECT_EQ(boxes.SeenTexts().filter(QStringLiteral("was saved")).size(), 2)
        << boxes.SeenTexts().join(u'|').toStdString();

    QFile settings(QDir(scratch.path()).filePath(QStringLiteral("QUARVL13.INI")));
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_FALSE(settings.readAll().contains("Sesame")) << "a typed password is not written to disk";
}

}  // namespace
