/*
 * Builds table descriptions for the report tests and the pieces of the report fixture. The fake
 * engine records each open and can be told to fail at opening, at reading properties or at reading
 * descriptors. The fixture's constructor wires that engine, a recording printer, the scratch
 * folder and a fixed date into one report, keeping raw pointers to the engine and printer it hands
 * over. The drawing queries filter the printer's recorded drawings by kind or by exact text.
 */
#include "report_fixture.h"

#include "engine/errors.h"

// Descriptors, names and key flags are pushed together, so index i of each vector belongs to the
// field numbered i + 1.
engine::TableDescription Describe(const std::vector<FieldLayout>& fields) {
    engine::TableDescription description;
    description.properties.tableType = "PARADOX";
    std::uint16_t number = 0;
    for (const FieldLayout& field : fields) {
        engine::FieldDescriptor descriptor;
        descriptor.fieldNumber = ++number;
        descriptor.engineType = field.engineType;
        descriptor.subType = field.subType;
        descriptor.units1 = field.units1;
        descriptor.units2 = field.units2;
        descriptor.length = field.length;
        description.descriptors.push_back(descriptor);
        description.fieldNames.push_back(field.name);
        description.keyFields.push_back(field.key);
    }
    return description;
}

engine::TableDescription DescribeStringFields(int count) {
    std::vector<FieldLayout> fields;
    for (int i = 1; i <= count; ++i) fields.push_back(FieldLayout{"F" + std::to_string(i)});
    return Describe(fields);
}

// Path and encoding are recorded before the failure check, so a refused open still shows what was
// asked for.
std::unique_ptr<engine::Table> FakeTableEngine::Open(const std::string& path, const engine::Session&,
                                                     const engine::OpenOptions& options) {
    openedPaths.push_back(path);
    openedEncodings.push_back(options.encoding);
    if (openFails) throw engine::EDatabaseError(path + ": refused by the test");
    return std::make_unique<engine::Table>(path, description);
}

engine::EngineResult FakeTableEngine::GetTableProperties(const engine::Table& table,
                                                         engine::TableProperties& properties) {
    // With the flag off, the call goes to the engine's own function for the opened table.
    return propertiesFail ? engine::kEngineInvalidParam : engine::GetTableProperties(table, properties);
}

engine::EngineResult FakeTableEngine::GetFieldDescriptors(const engine::Table& table,
                                                          std::vector<engine::FieldDescriptor>& descriptors) {
    return descriptorsFail ? engine::kEngineInvalidParam : engine::GetFieldDescriptors(table, descriptors);
}

ReportFixture::ReportFixture(engine::TableDescription table, int pageWidth, int pageHeight, int charWidth)
    : settings(folder.filePath(QStringLiteral("QUARVL13.INI")).toStdString()) {
    report = std::make_unique<StructureReport>(settings, session, ui, font);
    auto fakeEngine = std::make_unique<FakeTableEngine>(std::move(table));
    // The raw pointer is taken before ownership moves into the report, so tests can still set
    // failure flags and read the records.
    engine = fakeEngine.get();
    report->SetTableEngine(std::move(fakeEngine));
    auto recordingPrinter = std::make_unique<printing::RecordingPrinter>(
        pageWidth, pageHeight, printing::RecordingPrinter::Metrics{charWidth, 42});
    printer = recordingPrinter.get();
    report->SetPrinter(std::move(recordingPrinter));
    report->SetTableDirectory(folder.path());
    // A fixed date keeps any date text the report prints the same on every run.
    report->SetDateSource([] { return QDate(2024, 3, 15); });
}

void ReportFixture::Set(const std::string& section, const std::string& key, const std::string& value) {
    settings.WriteText(section, key, value);
}

bool ReportFixture::Print(const QString& fileName) {
    return report->PrintTableStructure(fileName);
}

namespace {

std::vector<printing::Drawing> OfKind(const std::vector<printing::Drawing>& drawings, printing::Drawing::Kind kind) {
    std::vector<printing::Drawing> out;
    for (const auto& drawing : drawings)
        if (drawing.kind == kind) out.push_back(drawing);
    return out;
}

}  // namespace

std::vector<printing::Drawing> ReportFixture::Texts() const {
    return OfKind(printer->Drawings(), printing::Drawing::Kind::Text);
}
std::vector<printing::Drawing> ReportFixture::Rectangles() const {
    return OfKind(printer->Drawings(), printing::Drawing::Kind::Rectangle);
}
std::vector<printing::Drawing> ReportFixture::Lines() const {
    return OfKind(printer->Drawings(), printing::Drawing::Kind::Line);
}

std::vector<printing::Drawing> ReportFixture::TextsEqualTo(const QString& text) const {
    std::vector<printing::Drawing> out;
    for (const auto& drawing : Texts())
        if (drawing.text == text) out.push_back(drawing);
    return out;
}
