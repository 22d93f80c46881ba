#include "report/structure_report.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/described_table.h"
#include "engine/errors.h"
#include "engine/shown_path.h"
#include "engine/table.h"
#include "report/field_texts.h"
#include "report/print_options.h"
#include "settings/settings_file.h"

namespace {

const char* const kOpenFailed = QT_TRANSLATE_NOOP("StructureReport", "Error opening table to print!\r\n");
const char* const kAnalyzeFailed = QT_TRANSLATE_NOOP("StructureReport", "Unable to analyze table to print!\r\n");
const char* const kPrintFailed = QT_TRANSLATE_NOOP("StructureReport", "Error printing table structure!\r\n");
const char* const kReadFailed = QT_TRANSLATE_NOOP("StructureReport", "Error reading table structure!\r\n");

namespace keys = settings::keys;

constexpr qsizetype kZebraPatternMaxLength = 5;

// The write-backs of a run store a key's default, but leave the file alone when it already holds that very
// text: a settings write is an atomic replacement of the whole file, too costly to repeat for every table of
// a batch.
void StoreDefault(SettingsFile& file, const settings::NumberKey& key) {
    if (file.ReadText(key.section, key.name, "") != std::to_string(key.defaultValue)) {
        file.WriteNumber(key, key.defaultValue);
    }
}

void StoreDefault(SettingsFile& file, const settings::TextKey& key) {
    if (file.ReadText(key.section, key.name, "") != key.defaultText) file.WriteText(key, key.defaultText);
}

// Marks a run as going on for as long as it lasts, however it ends.
class RunningGuard {
  public:
    explicit RunningGuard(bool& flag) : running(flag) { running = true; }
    ~RunningGuard() { running = false; }
    RunningGuard(const RunningGuard&) = delete;
    RunningGuard& operator=(const RunningGuard&) = delete;

  private:
    bool& running;
};

}  // namespace

StructureReport::StructureReport(SettingsFile& settingsFile, engine::Session& databaseSession, ReportUi& reportUi,
                                 const PrintFont& programPrintFont)
    : settings(settingsFile),
      session(databaseSession),
      ui(reportUi),
      printFont(programPrintFont),
      tableEngine(std::make_unique<TableEngine>()),
      today([] { return QDate::currentDate(); }) {}

StructureReport::~StructureReport() = default;

void StructureReport::SetTableDirectory(const QString& directory) {
    context.TableDirectory = directory;
    if (!directory.isEmpty() && !directory.endsWith(u'/')) context.TableDirectory += u'/';
}

void StructureReport::SetPrinter(std::unique_ptr<printing::Printer> newPrinter) {
    if (running) throw std::logic_error("the printer cannot change while a report prints");
    printer = std::move(newPrinter);
}

void StructureReport::ShareNoticesWith(const StructureReport& other) {
    settingsWriteFailureShown = other.settingsWriteFailureShown;
}

void StructureReport::SetDateSource(std::function<QDate()> source) {
    today = std::move(source);
}

void StructureReport::SetTableEngine(std::unique_ptr<TableEngine> replacement) {
    tableEngine = std::move(replacement);
}

bool StructureReport::PrintTableStructure(const QString& tableFileName) {
    if (!printer) throw std::logic_error("a report needs a printer");
    // A report asked for from inside another one (events are let through while a job spools) would wait
    // for a job that cannot end while it waits.
    if (running) {
        ui.Beep();
        return false;
    }
    RunningGuard guard(running);
    lastFailureDetail.clear();
    fileName = tableFileName;

    while (printer->Printing()) ui.ProcessPendingEvents();

    try {
        CloseTable();
        const QString path = context.TableDirectory + fileName;
        engine::OpenOptions options;
        options.encoding = textEncoding.empty() ? settings.ReadText(keys::kTextEncoding) : textEncoding;
        context.TablePrn = tableEngine->Open(engine::PathBytes(path.toStdString()), session, options);
        // The table must answer the engine's first calls before a job starts; what they give is read again,
        // with everything else, when the report builds the table's description.
        engine::TableProperties properties;
        if (tableEngine->GetTableProperties(*context.TablePrn, properties) != engine::kEngineOk) {
            throw engine::EDatabaseError("the table's properties cannot be read");
        }
    } catch (const engine::EDatabaseError& error) {
        lastFailureDetail = QString::fromStdString(error.what());
        ui.Beep();
        ui.ShowError(tr(kOpenFailed), lastFailureDetail);
        return false;
    }

    std::vector<engine::FieldDescriptor> descriptors;
    if (tableEngine->GetFieldDescriptors(*context.TablePrn, descriptors) != engine::kEngineOk) {
        lastFailureDetail = tr("the field descriptors cannot be read");
        ui.Beep();
        ui.ShowError(tr(kAnalyzeFailed), lastFailureDetail);
        return false;
    }

    ReadPrintOptions();
    printer->SetOrientation(settings.ReadFlag(keys::kPortrait) ? printing::Orientation::Portrait
                                                               : printing::Orientation::Landscape);
    context.RowSpacing = context.PrintGrid ? 25 : 5;

    try {
        PrintReport();
    } catch (const printing::EPrinter& error) {
        lastFailureDetail = QString::fromStdString(error.what());
        FailPrinting(tr(kPrintFailed));
        return false;
    } catch (const engine::EDatabaseError& error) {
        lastFailureDetail = QString::fromStdString(error.what());
        FailPrinting(tr(kReadFailed));
        return false;
    } catch (...) {
        // Not ours to report, but no job, pop-up or hourglass may outlive the run.
        printer->Abort();
        ui.SetArrowCursor();
        ui.HideProgress();
        CloseTable();
        throw;
    }
    return true;
}

void StructureReport::ReadPrintOptions() {
    context.PrintPageNr = settings.ReadFlag(keys::kPrintPageNr);
    context.PrintDate = settings.ReadFlag(keys::kPrintDate);
    context.PrintGrid = settings.ReadFlag(keys::kPrintGrid);
    context.PrintHeader = settings.ReadFlag(keys::kPrintHeader);
    context.SecondaryIndex = settings.ReadFlag(keys::kSecondaryIndex);
    context.PrintZebraPattern = settings.ReadFlag(keys::kPrintZebraPattern);

    const std::int32_t firstFieldNumber = settings.ReadNumber(keys::kOffsetFirstField);
    context.FirstFieldNumber = static_cast<std::int16_t>(firstFieldNumber);
    if (firstFieldNumber == keys::kOffsetFirstField.defaultValue) {
        WriteBack([this] { StoreDefault(settings, keys::kOffsetFirstField); });
    }

    context.ZebraPatternText =
        QString::fromStdString(settings.ReadText(keys::kColorZebraPattern)).left(kZebraPatternMaxLength);
    context.ZebraGrey = ZebraGreyFromText(context.ZebraPatternText);

    context.IndexMarker = FirstCharacter(QString::fromStdString(settings.ReadText(keys::kIndexChar)));
    if (context.IndexMarker == QString::fromUtf8(keys::kIndexChar.defaultText)) {
        WriteBack([this] { StoreDefault(settings, keys::kIndexChar); });
    }
}

// A settings file that cannot be written must not stop the reports: the user hears of it once, at the first
// refused write of the program's run, and every table prints all the same.
void StructureReport::WriteBack(const std::function<void()>& write) {
    try {
        write();
    } catch (const ESettingsWriteError& error) {
        if (*settingsWriteFailureShown) return;
        *settingsWriteFailureShown = true;
        ui.ShowError(QString::fromStdString(error.what()), {});
    }
}

void StructureReport::PrintReport() {
    ui.SetWaitCursor();
    ui.ShowProgress(tr("Printing structure of table %1...").arg(fileName));
    ui.UpdateMainWindow();
    printer->SetTitle(QStringLiteral("Quarvel : ") + fileName);
    printer->SetDocumentFileName(fileName);
    printer->BeginDoc();

    canvas = &printer->GetCanvas();
    canvas->SetBrushStyle(printing::BrushStyle::Clear);
    canvas->SetFontName(printFont.name);
    canvas->SetFontSize(printFont.size);

    const HorizontalGeometry horizontal = ComputeHorizontalGeometry(printer->PageWidth());
    context.LeftMargin = horizontal.leftMargin;
    context.ColumnUnit = horizontal.columnUnit;
    ReadColumnOrder();
    context.NextColumnX = 0;
    for (int position = 0; position < static_cast<int>(kFieldColumnCount); ++position) {
        separatorX[static_cast<std::size_t>(position)] = context.NextColumnX - 25;
        PlaceColumn(position);
    }

    description = engine::Describe(*context.TablePrn);
    geometry =
        ComputeVerticalGeometry(canvas->TextHeight(QStringLiteral("Dummy")), context.RowSpacing, printer->PageHeight(),
                                context.PrintHeader, static_cast<int>(description.fields.size()));
    context.ListTop = geometry.listTop;
    fieldIndex = 0;
    lineOnPage = 0;

    RunPageLoop();
    if (context.SecondaryIndex) {
        PrintIndexSection(lineOnPage, geometry.linesPerPage, geometry.firstPageLines, geometry.rowHeight);
    }

    printer->EndDoc();
    ui.HideProgress();
    CloseTable();
    ui.SetArrowCursor();
}

void StructureReport::ReadColumnOrder() {
    for (const auto& column : kFieldColumns) {
        context.ColumnOrder[ColumnSlot(column.column)] = static_cast<std::int16_t>(settings.ReadNumber(column.order));
    }
}

void StructureReport::FailPrinting(const QString& message) {
    ui.Beep();
    printer->Abort();
    ui.SetArrowCursor();
    ui.HideProgress();
    ui.ShowError(message, lastFailureDetail);
    CloseTable();
}

void StructureReport::CloseTable() {
    description = {};
    context.TablePrn.reset();
}
