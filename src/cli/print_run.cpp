#include "cli/print_run.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <exception>
#include <memory>

#include "cli/console_report_ui.h"
#include "cli/password_input.h"
#include "engine/session.h"
#include "passwords/kept_passwords_prompt.h"
#include "printing/qt_printer.h"
#include "report/structure_report.h"
#include "settings/settings_file.h"

namespace {

void Say(std::FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

void ListPrinters(std::FILE* output) {
    const QString defaultName = printing::DefaultSystemPrinterName();
    for (const QString& name : printing::SystemPrinterNames()) {
        Say(output, name == defaultName ? name + QStringLiteral(" (default)") : name);
    }
}

// Text that never reached its reader (a full disk, a closed pipe) is no success.
int WrittenOrFailed(std::FILE* output, std::FILE* errors) {
    if (std::fflush(output) == 0 && !std::ferror(output)) return 0;
    Say(errors, QStringLiteral("quarvel-print: cannot write to standard output"));
    return 1;
}

std::unique_ptr<printing::Printer> ChoosePrinter(const PrintModeArguments& arguments) {
    if (!arguments.printerName.isEmpty()) return printing::QtPrinter::SystemPrinter(arguments.printerName);
    const QString folder =
        QDir(arguments.outputFolder.isEmpty() ? QStringLiteral(".") : arguments.outputFolder).absolutePath();
    if (!QDir().mkpath(folder)) throw printing::EPrinter("cannot make the folder " + folder.toStdString());
    return printing::QtPrinter::PdfFolder(folder);
}

// Why the table's report failed, as the user is told; empty when it was printed.
QString PrintOne(StructureReport& report, ConsoleReportUi& ui, const QFileInfo& table) {
    report.SetTableDirectory(table.path());
    try {
        if (report.PrintTableStructure(table.fileName())) return {};
        QString failure = ui.TakeError();
        if (!report.LastFailureDetail().isEmpty()) failure += QStringLiteral(" (%1)").arg(report.LastFailureDetail());
        return failure;
    } catch (const std::exception& error) {
        return QString::fromStdString(error.what());
    }
}

}  // namespace

int RunPrintReports(const PrintModeArguments& arguments, std::FILE* output, std::FILE* errors) {
    if (arguments.help) {
        std::fputs(kPrintModeHelp, output);
        return WrittenOrFailed(output, errors);
    }
    if (!arguments.error.isEmpty()) {
        Say(errors, QStringLiteral("quarvel-print: ") + arguments.error);
        Say(errors, QStringLiteral("Try 'quarvel-print --help' for more information."));
        return 2;
    }
    if (arguments.listPrinters) {
        ListPrinters(output);
        return WrittenOrFailed(output, errors);
    }

    engine::Session session;
    if (!arguments.passwordFile.isEmpty()) {
        try {
            for (const auto& password : cli::ReadPasswordFile(QFile::encodeName(arguments.passwordFile).toStdString()))
                session.AddPassword(password);
        } catch (const std::exception& error) {
            Say(errors, QStringLiteral("quarvel-print: %1").arg(QString::fromStdString(error.what())));
            return 1;
        }
    }

    SettingsFile settings(arguments.settingsFile.isEmpty() ? SettingsFile::DefaultPath()
                                                           : QFile::encodeName(arguments.settingsFile).toStdString());
    // The desktop program's kept passwords come before the terminal asks.
    session.SetPasswordPrompt(passwords::PromptWithKeptPasswords(
        session, [&settings] { return passwords::ReadKeptPasswords(settings); }, cli::TerminalPasswordPrompt()));
    const PrintFont printFont = PrintFont::Read(settings);
    ConsoleReportUi ui;
    StructureReport report(settings, session, ui, printFont);
    try {
        report.SetPrinter(ChoosePrinter(arguments));
    } catch (const printing::EPrinter& error) {
        Say(errors, QStringLiteral("quarvel-print: %1").arg(QString::fromStdString(error.what())));
        return 1;
    }

    const bool showProgress = isatty(fileno(errors)) != 0;
    const bool toPdfFiles = arguments.printerName.isEmpty();
    QHash<QString, QString> pdfOwners;  // PDF file name -> the table it was printed for
    const auto count = arguments.tables.size();
    int status = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const QString& table = arguments.tables[i];
        if (showProgress) Say(errors, QStringLiteral("[%1/%2] Printing %3").arg(i + 1).arg(count).arg(table));
        const QFileInfo info(table);
        // Two tables of one name in different folders would share one PDF; the second must not replace the first.
        const auto owner = pdfOwners.constFind(info.fileName());
        const QString failure =
            toPdfFiles && owner != pdfOwners.constEnd() && owner.value() != table
                ? QStringLiteral("its report would replace that of %1; print it with another -o").arg(owner.value())
                : PrintOne(report, ui, info);
        if (failure.isEmpty()) {
            pdfOwners.insert(info.fileName(), table);
            continue;
        }
        Say(errors, QStringLiteral("quarvel-print: %1: %2").arg(table, failure));
        status = 1;
        if (arguments.stopOnError) break;
    }
    return status;
}
