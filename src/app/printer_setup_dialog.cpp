#include "app/printer_setup_dialog.h"

#include <utility>

#include "app/printer_setup_form.h"
#include "printing/qt_printer.h"

PrinterSetupDialog::PrinterSetupDialog(CurrentPrinter currentPrinter, InstallPrinter installPrinter)
    : current(std::move(currentPrinter)), install(std::move(installPrinter)) {}

bool PrinterSetupDialog::Execute(QWidget* parent) {
    PrinterSetupForm form(parent);
    // A printer of another kind (none of the user's) opens the form on its defaults.
    form.ShowPrinter(dynamic_cast<const printing::QtPrinter*>(current()));
    if (form.exec() != QDialog::Accepted) return false;
    install(form.TakeChosenPrinter());
    return true;
}
