// quarvel: the desktop program that prints the structure of Paradox and dBASE tables.

#include <QApplication>

#include "app/progress_popup.h"
#include "app/about_box.h"
#include "app/main_window.h"
#include "app/general_error_handler.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(kApplicationTitle);

    // The main window comes first: it opens the settings file that the later windows read.
    TForm_PrintTable formPrintTable;
    TForm_NexoMsg formNexoMsg(&formPrintTable);
    RunHandler([&] { formPrintTable.CreateConfigDialog(); });
    TForm_OrderCopy formOrderCopy(&formPrintTable);
    formPrintTable.SetAboutBox(formOrderCopy);
    RunHandler([&] { formPrintTable.StartReport(formNexoMsg); });

    formPrintTable.show();
    return QApplication::exec();
}
