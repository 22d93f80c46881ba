#include "cli/print_run.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <exception>
#include <memory>

#include "cli/console_report_ui.h"
#include "cli/exit_status.h"
#include "cli/password_input.h"
#include "cli/table_arguments.h"
#include "engine/session.h"
#include "engine/shown_path.h"
#include "passwords/kept_passwords_prompt.h"
#include "passwords/typed_password_prompt.h"
#include "printing/qt_printer.h"
#include "report/structure_report.h"
#include "settings/settings_file.h"

namespace {

// File names and printer names arrive as the command line's bytes.
QString FromCommandLine(const std::string& argument) {
    return QFile::decodeName(QByteArray::fromStdString(argument));
}

// A table's path as the report takes it: shown, so that a name that is not UTF-8 still leads to its file.
QString TablePath(const std::string& argument) {
    return QString::fromStdString(engine::ShownPath(argument));
}

void Say(std::FILE* stream, const QString& line) {
    std::fprintf(stream, "%s\n", line.toLocal8Bit().constData());
}

// Text that never reached its reader (a full disk, a closed pipe) is no success.
int WrittenOrFailed(std::FILE* output, std::FILE* errors) {
    if (std::fflush(output) == 0 && !std::ferror(output)) return cli::kExitSuccess;
    Say(errors, QStringLiteral("quarvel-print: ") +
                    QCoreApplication::translate("quarvel-print", "cannot write to standard output"));
    return cli::kExitFailure;
}

// Where a table's PDF file goes: the output folder, and below it the table's place among the folders given.
QString PdfFolder(const cli::PrintOptions& options, const std::string& subfolder) {
    const QDir output(options.outputFolder.empty() ? QStringLiteral(".") : FromCommandLine(options.outputFolder));
    return subfolder.empty() ? output.absolutePath()
                             : QDir::cleanPath(output.absoluteFilePath(FromCommandLine(subfolder)));
}

std::unique_ptr<printing::Printer> PdfPrinter(const QString& folder) {
    if (!QDir().mkpath(folder))
        throw printing::EPrinter(
            QCoreApplication::translate("quarvel-print", "cannot make the folder %1").arg(folder).toStdString());
    return printing::QtPrinter::PdfFolder(folder);
}

std::unique_ptr<printing::Printer> ChoosePrinter(const cli::PrintOptions& options) {
    if (!options.printerName.empty()) return printing::QtPrinter::SystemPrinter(FromCommandLine(options.printerName));
    return PdfPrinter(PdfFolder(options, {}));
}

// Points the report at the table's PDF folder; why it cannot, or nothing.
QString PrintIntoFolder(StructureReport& report, QString& currentFolder, const QString& folder) {
    if (folder == currentFolder) return {};
    try {
        report.SetPrinter(PdfPrinter(folder));
    } catch (const printing::EPrinter& error) {
        return QString::fromStdString(error.what());
    }
    currentFolder = folder;
    return {};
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

int ListPrinters(std::FILE* output, std::FILE* errors) {
    const QStringList names = printing::SystemPrinterNames();
    // An empty list alone would look the same as a list that failed to show.
    if (names.isEmpty())
        Say(errors,
            QStringLiteral("quarvel-print: ") + QCoreApplication::translate("quarvel-print", "there is no printer"));
    const QString defaultName = printing::DefaultSystemPrinterName();
    for (const QString& name : names) {
        Say(output,
            name == defaultName ? QCoreApplication::translate("quarvel-print", "%1 (default)").arg(name) : name);
    }
    return WrittenOrFailed(output, errors);
}

int RunPrintReports(const cli::PrintOptions& options, std::FILE* errors) {
    engine::Session session;
    if (!options.passwordFile.empty()) {
        try {
            cli::AddPasswordsFromFile(options.passwordFile, session);
        } catch (const std::exception& error) {
            Say(errors, QStringLiteral("quarvel-print: %1").arg(QString::fromStdString(error.what())));
            return cli::kExitUsage;
        }
    }

    SettingsFile settings(options.settingsFile.empty() ? SettingsFile::DefaultPath() : options.settingsFile);
    // The desktop program's kept passwords come before the terminal asks; a password typed there serves the run.
    session.SetPasswordPrompt(passwords::PromptWithKeptPasswords(
        session, [&settings] { return passwords::ReadKeptPasswords(settings); },
        passwords::KeepingAnswersInSession(session, cli::TerminalPasswordPrompt())));
    const PrintFont printFont = PrintFont::Read(settings);
    ConsoleReportUi ui;
    StructureReport report(settings, session, ui, printFont);
    report.SetTextEncoding(options.encoding);
    try {
        report.SetPrinter(ChoosePrinter(options));
    } catch (const printing::EPrinter& error) {
        Say(errors, QStringLiteral("quarvel-print: %1").arg(QString::fromStdString(error.what())));
        return cli::kExitFailure;
    }

    const cli::TableArguments tables = cli::ExpandTableArguments(options.tables, options.recursive);
    int status = cli::kExitSuccess;
    for (const std::string& problem : tables.problems) {
        Say(errors, QStringLiteral("quarvel-print: ") + FromCommandLine(problem));
        status = cli::kExitFailure;
    }
    if (status != cli::kExitSuccess && options.stopOnError) return status;

    const bool showProgress = isatty(fileno(errors)) != 0;
    const bool toPdfFiles = options.printerName.empty();
    QString pdfFolder = PdfFolder(options, {});
    QHash<QString, QString> pdfOwners;  // PDF file -> the table it was printed for
    const auto count = tables.tables.size();
    for (std::size_t i = 0; i < count; ++i) {
        const QString table = TablePath(tables.tables[i].path);
        if (showProgress)
            Say(errors,
                QCoreApplication::translate("quarvel-print", "[%1/%2] Printing %3").arg(i + 1).arg(count).arg(table));
        const QFileInfo info(table);
        QString failure;
        if (toPdfFiles) failure = PrintIntoFolder(report, pdfFolder, PdfFolder(options, tables.tables[i].subfolder));
        const QString pdf = QDir(pdfFolder).filePath(info.fileName());
        // Two tables of one name in different folders would share one PDF; the second must not replace the first.
        const auto owner = pdfOwners.constFind(pdf);
        if (failure.isEmpty() && toPdfFiles && owner != pdfOwners.constEnd() && owner.value() != table)
            failure = QCoreApplication::translate("quarvel-print",
                                                  "its report would replace that of %1; print it with another -o")
                          .arg(owner.value());
        if (failure.isEmpty()) failure = PrintOne(report, ui, info);
        if (failure.isEmpty()) {
            pdfOwners.insert(pdf, table);
            continue;
        }
        Say(errors, QStringLiteral("quarvel-print: %1: %2").arg(table, failure));
        status = cli::kExitFailure;
        if (options.stopOnError) break;
    }
    return status;
}
