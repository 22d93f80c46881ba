#include "cli/print_mode_arguments.h"

#include <QCommandLineParser>

const char* const kPrintModeHelp =
    "Usage: quarvel-print [OPTION]... TABLE...\n"
    "       quarvel-print --describe[=json|text] TABLE...\n"
    "Print the structure report of each Paradox (.db) or dBASE (.dbf) TABLE: its information, field list\n"
    "and indexes. Each table is one job: by default one PDF file per table, named after the table with\n"
    "\".pdf\" added (CUSTOMER.DB gives CUSTOMER.DB.pdf), in the current folder. A table whose report\n"
    "would replace that of another table of the same name in this run fails instead.\n"
    "\n"
    "  -o, --output DIR        write the PDF files into DIR (made when missing)\n"
    "  -P, --printer NAME      print on the system printer NAME instead of writing PDF files\n"
    "      --list-printers     list the system's printers, the default one marked, and exit\n"
    "      --settings FILE     read the report options from FILE instead of the usual settings file\n"
    "                          ($QUARVEL_SETTINGS, else ~/.config/quarvel/QUARVL13.INI)\n"
    "      --password-file FILE  passwords of protected tables, one per line; without it a protected\n"
    "                          table's password is asked for on the terminal\n"
    "      --stop-on-error     stop at the first table that fails (by default the others are still printed)\n"
    "  -h, --help              show this help and exit\n"
    "      --describe[=json|text]  write each table's structure to standard output instead of printing;\n"
    "                          'quarvel-print --describe --help' explains that form\n"
    "\n"
    "The report options (page number, date, grid, zebra shading, information block, index section,\n"
    "column order, font, orientation) are those of the desktop program's settings file.\n"
    "A table that fails is named on standard error with the reason, and the other tables are still\n"
    "printed; on a terminal a progress line is shown for each table. Exit status: 0 when every table\n"
    "was printed, 1 when any failed, 2 when the command line is wrong.\n";

PrintModeArguments ParsePrintModeArguments(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption output({"o", "output"}, {}, "DIR");
    const QCommandLineOption printer({"P", "printer"}, {}, "NAME");
    const QCommandLineOption listPrinters("list-printers");
    const QCommandLineOption settings("settings", {}, "FILE");
    const QCommandLineOption passwordFile("password-file", {}, "FILE");
    const QCommandLineOption stopOnError("stop-on-error");
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOptions({output, printer, listPrinters, settings, passwordFile, stopOnError, help});

    PrintModeArguments result;
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    result.tables = parser.positionalArguments();
    result.outputFolder = parser.value(output);
    result.printerName = parser.value(printer);
    result.settingsFile = parser.value(settings);
    result.passwordFile = parser.value(passwordFile);
    result.listPrinters = parser.isSet(listPrinters);
    result.stopOnError = parser.isSet(stopOnError);
    result.help = parser.isSet(help);
    if (result.help || result.listPrinters) return result;
    if (parser.isSet(output) && parser.isSet(printer)) {
        result.error = QStringLiteral("-o and -P exclude each other: PDF files or a printer");
    } else if (result.tables.isEmpty()) {
        result.error = QStringLiteral("no table given");
    }
    return result;
}
