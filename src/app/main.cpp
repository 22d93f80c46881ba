// quarvel: the desktop program that prints the structure of Paradox and dBASE tables.

#include <QApplication>

#include "app/form_nexo_msg.h"
#include "app/form_order_copy.h"
#include "app/form_print_table.h"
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
