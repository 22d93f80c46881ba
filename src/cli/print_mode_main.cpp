// quarvel-print-report: the print mode of quarvel-print, which starts it with the same arguments.

#include <QGuiApplication>
#include <cstdio>

#include "cli/print_run.h"

namespace {

// Standard error belongs to the tool's own lines; Qt's remarks about the environment are not for users.
void DropQtRemarks(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

}  // namespace

int main(int argc, char** argv) {
    qInstallMessageHandler(DropQtRemarks);
    // No window is ever shown; fonts and printers work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    return RunPrintReports(ParsePrintModeArguments(QCoreApplication::arguments()), stdout, stderr);
}
