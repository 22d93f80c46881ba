// One structure report of a 255-field Paradox table (the format's maximum), with a validity check on
// every field, printed to a PDF file. Goal: under 50 ms, with a peak memory under 60 MB.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QTemporaryDir>
#include <fstream>
#include <string>

#include "error_recording_ui.h"
#include "paradox_writer.h"
#include "printing/qt_printer.h"
#include "report/structure_report.h"
#include "scratch_directory.h"
#include "settings/settings_file.h"

namespace {

// The process's peak resident memory so far (VmHWM), in MB. Goal: under 60 MB.
double PeakResidentMegabytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::stod(line.substr(6)) / 1024.0;  // given in kB
    return 0;
}

std::string WriteWideTable(const testsupport::ScratchDirectory& folder) {
    testsupport::PxTable table;
    for (int i = 1; i <= 255; ++i) {
        const std::string name = "Field " + std::to_string(i);
        if (i % 3 == 0) {
            table.fields.push_back({name, 0x06, 8});  // Number
            table.checks.push_back({static_cast<std::uint8_t>(i - 1), false, testsupport::EncodeNumber(0),
                                    testsupport::EncodeNumber(1000.5), testsupport::EncodeNumber(1), ""});
        } else {
            table.fields.push_back({name, 0x01, 20});  // Alpha
            table.checks.push_back(
                {static_cast<std::uint8_t>(i - 1), false, {}, {}, testsupport::EncodeAlpha("default text", 20), ""});
        }
    }
    table.keyFields = 1;
    return testsupport::WriteParadoxTable(folder, "WIDE", table);
}

void ReportOf255Fields(benchmark::State& state) {
    const testsupport::ScratchDirectory tables;
    WriteWideTable(tables);
    const QTemporaryDir out;
    const QTemporaryDir config;
    SettingsFile settings(config.filePath(QStringLiteral("QUARVL13.INI")).toStdString());
    engine::Session session;
    ErrorRecordingUi ui;
    const PrintFont font;
    StructureReport report(settings, session, ui, font);
    report.SetPrinter(printing::QtPrinter::PdfFolder(out.path()));
    report.SetTableDirectory(QString::fromStdString(tables.Path()));
    for (auto _ : state) {
        if (!report.PrintTableStructure(QStringLiteral("WIDE.DB"))) state.SkipWithError("the report failed");
    }
    state.counters["peak_MB"] = PeakResidentMegabytes();
}
BENCHMARK(ReportOf255Fields)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
