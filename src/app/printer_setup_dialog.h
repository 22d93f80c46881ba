#pragma once

#include <QPrinter>
#include <functional>
#include <memory>

class QWidget;
namespace printing {
class Printer;
}

// The system's printer set-up dialog for the printer that later reports print on. A confirmed choice becomes
// current: a system printer, or printing to a PDF file, whose folder then receives one PDF per table. Only the
// printer and its page size last; each report sets its own orientation.
class PrinterSetupDialog {
  public:
    using CurrentPrinter = std::function<printing::Printer*()>;
    using InstallPrinter = std::function<void(std::unique_ptr<printing::Printer>)>;

    PrinterSetupDialog(CurrentPrinter current, InstallPrinter install);

    // True when the user confirmed; the new printer is installed by then.
    bool Execute(QWidget* parent);

  private:
    void PreselectCurrentPrinter();
    std::unique_ptr<printing::Printer> ChosenPrinter() const;

    CurrentPrinter current;
    InstallPrinter install;
    // Kept between runs, so the dialog opens on the last choice (and its PDF file name).
    QPrinter setup;
};
