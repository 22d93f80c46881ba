// quarvel-print-report: the print mode of quarvel-print, which starts it with the same arguments.

#include <QGuiApplication>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "cli/password_input.h"
#include "cli/print_run.h"
#include "cli/run_command_line.h"
#include "translations/translations.h"

namespace {

// Standard error belongs to the tool's own lines; Qt's remarks about the environment are not for users.
void DropQtRemarks(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
}

int RunPrintCommand(const cli::CommandLine& commandLine) {
    if (commandLine.command == cli::Command::ListPrinters) return ListPrinters(stdout, stderr);
    return RunPrintReports(commandLine.print, stderr);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    qInstallMessageHandler(DropQtRemarks);
    // No window is ever shown; fonts and printers work without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt sees none of the user's arguments: a table or folder named like one of its own options
    // (-platform, -display) would otherwise change how it starts.
    int qtArgc = 1;
    QGuiApplication application(qtArgc, argv);
    InstallTranslations(application);
    return cli::RunCommandLine(args, std::cout, std::cerr, RunPrintCommand, cli::TerminalPasswordPrompt());
}
