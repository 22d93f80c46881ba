#pragma once

#include <functional>
#include <memory>

class QWidget;
namespace printing {
class Printer;
}

// The printer set-up of the configuration dialog, for the printer that later reports print on. A confirmed choice
// becomes current: a system printer, or PDF files in a folder (one per table), each with its paper. Each report
// sets its own orientation.
class PrinterSetupDialog {
  public:
    using CurrentPrinter = std::function<printing::Printer*()>;
    using InstallPrinter = std::function<void(std::unique_ptr<printing::Printer>)>;

    PrinterSetupDialog(CurrentPrinter current, InstallPrinter install);

    // Opens on the current printer; true when the user confirmed, and the new printer is installed by then.
    bool Execute(QWidget* parent);

  private:
    CurrentPrinter current;
    InstallPrinter install;
};
