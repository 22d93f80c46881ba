// The printer set-up: a system printer or PDF files in a folder, with the paper; no print button of its own.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <functional>

#include "app/printer_setup_dialog.h"
#include "app/printer_setup_form.h"
#include "modal_answer.h"
#include "modal_answerer.h"
#include "printing/qt_printer.h"

namespace {

template <typename Control>
Control* Child(const PrinterSetupForm& form, const char* name) {
    auto* control = form.findChild<Control*>(QString::fromLatin1(name));
    if (control == nullptr) ADD_FAILURE() << "no control " << name;
    return control;
}

class PrinterSetup : public testing::Test {
  protected:
    // Runs the set-up, acting on its form once it shows.
    bool Execute(std::function<void(PrinterSetupForm&)> act) {
        AnswerNextModal<PrinterSetupForm>(std::move(act));
        return setup.Execute(nullptr);
    }

    static void ChoosePdfFolder(PrinterSetupForm& form, const QString& folder) {
        Child<QRadioButton>(form, "RadioPdfFiles")->setChecked(true);
        Child<QLineEdit>(form, "EditPdfFolder")->setText(folder);
    }
    static void ChoosePaper(PrinterSetupForm& form, const QString& name) {
        auto* paper = Child<QComboBox>(form, "ComboBoxPaper");
        const int index = paper->findText(name);
        ASSERT_GE(index, 0) << name.toStdString();
        paper->setCurrentIndex(index);
    }
    static void PressOk(PrinterSetupForm& form) {
        Child<QDialogButtonBox>(form, "ButtonBox")->button(QDialogButtonBox::Ok)->click();
    }

    printing::QtPrinter& Current() const { return dynamic_cast<printing::QtPrinter&>(*current); }

    QTemporaryDir folder;
    std::unique_ptr<printing::Printer> current = printing::QtPrinter::PdfFolder(folder.path());
    int installs = 0;
    PrinterSetupDialog setup{[this] { return current.get(); },
                             [this](std::unique_ptr<printing::Printer> printer) {
                                 current = std::move(printer);
                                 ++installs;
                             }};
};

TEST_F(PrinterSetup, IsASetUpWithOkAndCancelAndNoPrintButton) {
    QString title;
    QStringList buttons;
    EXPECT_FALSE(Execute([&](PrinterSetupForm& form) {
        title = form.windowTitle();
        for (const QAbstractButton* button : Child<QDialogButtonBox>(form, "ButtonBox")->buttons())
            buttons << button->text().remove(u'&');
        form.reject();
    }));
    EXPECT_EQ(title, "Printer Setup");
    buttons.sort();
    EXPECT_EQ(buttons, QStringList({"Cancel", "OK"}));
}

TEST_F(PrinterSetup, AChosenFolderWithItsPaperReceivesTheReports) {
    const QString out = QDir(folder.path()).filePath("new/out");
    EXPECT_TRUE(Execute([&](PrinterSetupForm& form) {
        ChoosePdfFolder(form, out);
        ChoosePaper(form, QPageSize::name(QPageSize::A5));
        PressOk(form);
    }));
    EXPECT_EQ(installs, 1);
    EXPECT_EQ(current->Name(), QStringLiteral("PDF files in %1").arg(out));
    EXPECT_TRUE(QDir(out).exists()) << "the folder is made when it is chosen";
    EXPECT_EQ(Current().PaperSize(), QPageSize::A5);
    // A5 less the frame, at 300 dots per inch: 148 mm are about 1750 dots.
    EXPECT_LT(current->PageWidth(), 1750);
}

TEST_F(PrinterSetup, OpensOnTheCurrentPrinterAndItsPaper) {
    Current().Device().setPageSize(QPageSize(QPageSize::Legal));
    QString shownFolder;
    QString shownPaper;
    bool pdfChosen = false;
    EXPECT_FALSE(Execute([&](PrinterSetupForm& form) {
        pdfChosen = Child<QRadioButton>(form, "RadioPdfFiles")->isChecked();
        shownFolder = Child<QLineEdit>(form, "EditPdfFolder")->text();
        shownPaper = Child<QComboBox>(form, "ComboBoxPaper")->currentText();
        form.reject();
    }));
    EXPECT_TRUE(pdfChosen);
    EXPECT_EQ(shownFolder, folder.path());
    EXPECT_EQ(shownPaper, QPageSize::name(QPageSize::Legal));
}

TEST_F(PrinterSetup, AFolderThatCannotBeMadeIsExplainedAndTheFormStaysOpen) {
    const QString notAFolder = QDir(folder.path()).filePath("not-a-folder");
    QFile blocker(notAFolder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    ModalAnswerer answerer({QStringLiteral("OK")});
    bool stillOpen = false;
    EXPECT_FALSE(Execute([&](PrinterSetupForm& form) {
        ChoosePdfFolder(form, notAFolder + "/out");
        PressOk(form);
        stillOpen = form.isVisible();
        form.reject();
    }));
    EXPECT_TRUE(stillOpen);
    ASSERT_EQ(answerer.Seen().size(), 1);
    EXPECT_TRUE(answerer.Seen().front().text.contains(notAFolder)) << answerer.Seen().front().text.toStdString();
    EXPECT_EQ(installs, 0);
}

TEST_F(PrinterSetup, CancelKeepsTheCurrentPrinter) {
    const printing::Printer* before = current.get();
    EXPECT_FALSE(Execute([](PrinterSetupForm& form) {
        ChoosePdfFolder(form, QStringLiteral("/elsewhere"));
        form.reject();
    }));
    EXPECT_EQ(installs, 0);
    EXPECT_EQ(current.get(), before);
}

TEST_F(PrinterSetup, WithoutSystemPrintersOnlyPdfFilesCanBeChosen) {
    if (!printing::SystemPrinterNames().isEmpty()) GTEST_SKIP() << "this system has printers";
    bool systemEnabled = true;
    EXPECT_FALSE(Execute([&](PrinterSetupForm& form) {
        systemEnabled = Child<QRadioButton>(form, "RadioSystemPrinter")->isEnabled();
        form.reject();
    }));
    EXPECT_FALSE(systemEnabled);
}

}  // namespace
