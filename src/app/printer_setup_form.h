#pragma once

#include <QDialog>
#include <QPageSize>
#include <memory>

namespace printing {
class QtPrinter;
}
namespace Ui {
class PrinterSetupForm;
}

// The printer set-up: a system printer, or PDF files in a folder, and the paper. It prints nothing itself (the
// reports print from the main window), and the pages' orientation comes from the configuration.
class PrinterSetupForm : public QDialog {
    Q_OBJECT
  public:
    explicit PrinterSetupForm(QWidget* parent = nullptr);
    ~PrinterSetupForm() override;

    // Shows printer's choice (nullptr: the documents folder on the paper of the country).
    void ShowPrinter(const printing::QtPrinter* printer);
    // The printer chosen, once the form has been accepted.
    std::unique_ptr<printing::QtPrinter> TakeChosenPrinter();

    // OK: makes the chosen printer. A choice that cannot be made (a folder that cannot be created, a printer that
    // went away) is explained, and the form stays open.
    void accept() override;

  private:
    void ChooseFolder();
    void FollowKind();
    void FillPaperSizes(QPageSize::PageSizeId shown);
    std::unique_ptr<printing::QtPrinter> MakeChosenPrinter() const;

    std::unique_ptr<Ui::PrinterSetupForm> ui;
    std::unique_ptr<printing::QtPrinter> chosen;
};
