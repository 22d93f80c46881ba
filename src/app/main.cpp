// quarvel: the desktop program that prints the structure of Paradox and dBASE tables.

#include <QApplication>
#include <QCommandLineParser>
#include <cstdio>

#include "app/about_box.h"
#include "app/general_error_handler.h"
#include "app/main_window.h"
#include "app/program_identity.h"
#include "app/progress_popup.h"
#include "quarvel_version.h"
#include "translations/translations.h"

namespace {

// Read before the window system starts, so that --version also answers without a display.
bool AsksForVersion(int argc, char* argv[]) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
    QCommandLineParser parser;
    // Qt's own options are single-dash words (-reverse); they must not read as a row of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption version(QStringLiteral("version"));
    parser.addOption(version);
    parser.parse(arguments);  // the program takes no other arguments; Qt's own are not refused
    return parser.isSet(version);
}

}  // namespace

int main(int argc, char* argv[]) {
    if (AsksForVersion(argc, argv)) {
        std::printf("quarvel %s\n", kQuarvelVersion);
        return std::fflush(stdout) == 0 && !std::ferror(stdout) ? 0 : 1;
    }
    QApplication::setApplicationVersion(QString::fromLatin1(kQuarvelVersion));
    QApplication application(argc, argv);
    InstallTranslations(application);
    SetProgramIdentity();
    // Lets the desktop match the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUARVEL_APP_ID));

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
