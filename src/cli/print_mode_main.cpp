// quarvel-print-report: the print mode of quarvel-print, which starts it with the same arguments.

#include <QGuiApplication>
#include <cstdio>

#include "cli/print_mode.h"

int main(int argc, char** argv) {
    // No window is ever shown; fonts and printers work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunPrintMode(ParsePrintModeArguments(QCoreApplication::arguments()), stdout, stderr);
}
