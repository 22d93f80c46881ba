#pragma once

// One table's structure report as one print job: the run, the page frame and the field list.

#include <QCoreApplication>
#include <QDate>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <string>

#include "engine/described_table.h"
#include "printing/printer.h"
#include "report/page_geometry.h"
#include "report/print_font.h"
#include "report/report_context.h"
#include "report/report_ui.h"
#include "report/table_engine.h"

class SettingsFile;
namespace engine {
class Session;
}

class StructureReport {
    Q_DECLARE_TR_FUNCTIONS(StructureReport)

  public:
    // The settings file, session, screen and printing font are the program's own and must outlive the report.
    // Protected tables are opened with the session's passwords; when none fits, the session's
    // password prompt is asked (its cancel fails the run as a table that cannot be opened).
    StructureReport(SettingsFile& settingsFile, engine::Session& databaseSession, ReportUi& reportUi,
                    const PrintFont& programPrintFont);
    ~StructureReport();
    StructureReport(const StructureReport&) = delete;
    StructureReport& operator=(const StructureReport&) = delete;

    // The folder of the tables; PrintTableStructure's file names are taken from it. Both are shown paths
    // (engine/shown_path.h): a name that is not UTF-8 has its bytes escaped, and is opened by those bytes.
    void SetTableDirectory(const QString& directory);
    const QString& TableDirectory() const { return context.TableDirectory; }

    // The printer the next run prints on. A run needs one.
    void SetPrinter(std::unique_ptr<printing::Printer> printer);
    printing::Printer* CurrentPrinter() const { return printer.get(); }

    // True from the start of a run to its end; a run asked for meanwhile is refused.
    bool IsPrinting() const { return running; }

    // Prints the report of TableDirectory + fileName (a file name without folder). False when the table
    // could not be opened, analysed, read or printed (the user has seen why), or when another run is going on.
    bool PrintTableStructure(const QString& fileName);

    // The engine's or printer's own words for the last failure (for the command line's error line); empty after
    // success.
    const QString& LastFailureDetail() const { return lastFailureDetail; }

    // A report on the same screen as other (a preview beside the printing report) does not tell again what other
    // has told: a settings file that cannot be written.
    void ShareNoticesWith(const StructureReport& other);

    // The encoding of the tables' text in the runs that follow (an iconv name or a code-page number), instead
    // of the settings file's; empty: the settings file's.
    void SetTextEncoding(const std::string& encoding) { textEncoding = encoding; }

    // Today's date for the footer; tests fix it.
    void SetDateSource(std::function<QDate()> today);
    // Who opens and analyses the tables (the engine unless a test says otherwise).
    void SetTableEngine(std::unique_ptr<TableEngine> replacement);

    const ReportContext& Context() const { return context; }

  private:
    void ReadPrintOptions();
    void WriteBack(const std::function<void()>& write);
    void PrintReport();
    void ReadColumnOrder();
    void RunPageLoop();
    void CloseTable();
    void FailPrinting(const QString& message);

    void PlaceColumn(int position);
    QString FitText(int width, const QString& text);
    void PrintPageFooter();
    void StartReportPage(int page);
    void PrintFieldListHeader();
    void PrepareRowDrawing();
    void PrintFieldRow(int fieldIndex, int lineOnPage);
    void DrawRowBox(int textTop);
    void ChooseZebraFill();
    void FlipZebra();
    // The information block on page 1 and the index list after the last field row.
    void PrintTableInfoBlock();
    void PrintIndexSection(int line, int linesPerPage, int firstPageLines, int rowHeight);

    SettingsFile& settings;
    engine::Session& session;
    ReportUi& ui;
    const PrintFont& printFont;
    std::unique_ptr<printing::Printer> printer;
    std::unique_ptr<TableEngine> tableEngine;
    std::function<QDate()> today;
    std::string textEncoding;

    ReportContext context;
    bool running = false;
    // Shared by the reports of one screen, so that the user is told once.
    std::shared_ptr<bool> settingsWriteFailureShown = std::make_shared<bool>(false);
    QString lastFailureDetail;

    // Values of the current run.
    printing::Canvas* canvas = nullptr;
    QString fileName;
    engine::DescribedTable description;  // of the open table, built once per run
    VerticalGeometry geometry;
    std::array<int, kFieldColumnCount> separatorX{};
    int fieldIndex = 0;
    int lineOnPage = 0;
};
