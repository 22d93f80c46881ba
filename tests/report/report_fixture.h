#pragma once

// What the report tests share: a recording screen, a stand-in engine serving a table described in the
// test, a settings file in a scratch folder, and a report printing on a recording printer.

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/session.h"
#include "engine/table_description.h"
#include "printing/recording_printer.h"
#include "report/structure_report.h"
#include "report/table_engine.h"
#include "settings/settings_file.h"

class RecordingUi : public ReportUi {
  public:
    void Beep() override { events << QStringLiteral("Beep"); }
    void ShowError(const QString& message, const QString& detail) override {
        events << QStringLiteral("ShowError:") + message;
        details << detail;
    }
    void ShowProgress(const QString& text) override {
        events << QStringLiteral("ShowProgress:") + text;
        if (onShowProgress) onShowProgress();
    }
    void HideProgress() override { events << QStringLiteral("HideProgress"); }
    void SetWaitCursor() override { events << QStringLiteral("SetWaitCursor"); }
    void SetArrowCursor() override { events << QStringLiteral("SetArrowCursor"); }
    void ProcessPendingEvents() override {
        events << QStringLiteral("ProcessPendingEvents");
        if (onProcessPendingEvents) onProcessPendingEvents();
    }
    void UpdateMainWindow() override { events << QStringLiteral("UpdateMainWindow"); }

    QStringList events;
    QStringList details;  // of each error box
    std::function<void()> onShowProgress;
    std::function<void()> onProcessPendingEvents;
};

struct FieldLayout {
    std::string name;
    std::uint16_t engineType = engine::kFldZString;
    std::uint16_t subType = 0;
    std::uint16_t units1 = 10;
    std::uint16_t units2 = 0;
    std::uint16_t length = 10;
    bool key = false;
};

// A Paradox-like description with the fields numbered 1, 2, ... in the order given.
engine::TableDescription Describe(const std::vector<FieldLayout>& fields);
// count String fields named F1, F2, ...
engine::TableDescription DescribeStringFields(int count);

class FakeTableEngine : public TableEngine {
  public:
    explicit FakeTableEngine(engine::TableDescription table) : description(std::move(table)) {}

    std::unique_ptr<engine::Table> Open(const std::string& path, const engine::Session& session,
                                        const engine::OpenOptions& options) override;
    engine::EngineResult GetTableProperties(const engine::Table& table, engine::TableProperties& properties) override;
    engine::EngineResult GetFieldDescriptors(const engine::Table& table,
                                             std::vector<engine::FieldDescriptor>& descriptors) override;

    engine::TableDescription description;
    bool openFails = false;
    bool propertiesFail = false;
    bool descriptorsFail = false;
    std::vector<std::string> openedPaths;
    std::vector<std::string> openedEncodings;  // the encoding each open asked for; empty: the table's own
};

// A report on a recording printer with the worked example's page (960 x 990, text 42 high at 10 points).
class ReportFixture {
  public:
    // charWidth: width of one character at 10 points.
    explicit ReportFixture(engine::TableDescription table, int pageWidth = 960, int pageHeight = 990,
                           int charWidth = 10);

    // Writes key=value into the settings file before the run.
    void Set(const std::string& section, const std::string& key, const std::string& value);
    bool Print(const QString& fileName = QStringLiteral("TABLE.DB"));

    std::vector<printing::Drawing> Texts() const;
    std::vector<printing::Drawing> Rectangles() const;
    std::vector<printing::Drawing> Lines() const;
    // The text drawings whose text is exactly text.
    std::vector<printing::Drawing> TextsEqualTo(const QString& text) const;

    QTemporaryDir folder;
    SettingsFile settings;
    engine::Session session;
    RecordingUi ui;
    PrintFont font;
    FakeTableEngine* engine = nullptr;
    printing::RecordingPrinter* printer = nullptr;
    std::unique_ptr<StructureReport> report;
};
