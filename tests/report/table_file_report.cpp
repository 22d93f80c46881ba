#include "table_file_report.h"

#include <memory>

TableFileReport::TableFileReport(int pageWidth, int pageHeight, int charWidth)
    : ReportFixture(engine::TableDescription{}, pageWidth, pageHeight, charWidth) {
    report->SetTableEngine(std::make_unique<TableEngine>());
    engine = nullptr;  // the stand-in engine is gone; the tables are real files
    report->SetTableDirectory(QString::fromStdString(tables.Path()));
}

QString TableFileReport::WriteParadox(const std::string& stem, const testsupport::PxTable& table) const {
    testsupport::WriteParadoxTable(tables, stem, table);
    return QString::fromStdString(stem + ".DB");
}

QString TableFileReport::WriteDbase(const std::string& stem, const std::vector<testsupport::DbfFieldLayout>& fields,
                                    const std::vector<testsupport::MdxTagLayout>& tags,
                                    std::uint8_t languageDriverId) const {
    testsupport::DbfLayout layout;
    layout.version = 0x03;
    layout.fields = fields;
    layout.languageDriverId = languageDriverId;
    layout.productionIndex = !tags.empty();
    tables.Write(stem + ".DBF", testsupport::BuildDbf(layout));
    if (!tags.empty()) tables.Write(stem + ".MDX", testsupport::BuildMdx(tags));
    return QString::fromStdString(stem + ".DBF");
}

QString TableFileReport::WriteFoxPro(const std::string& stem, const std::vector<testsupport::DbfFieldLayout>& fields,
                                     const std::vector<testsupport::CdxTagLayout>& tags) const {
    testsupport::DbfLayout layout;
    layout.version = 0x30;
    layout.fields = fields;
    layout.languageDriverId = 0x03;
    layout.productionIndex = true;
    tables.Write(stem + ".DBF", testsupport::BuildDbf(layout));
    tables.Write(stem + ".CDX", testsupport::BuildCdx({tags}).bytes);
    return QString::fromStdString(stem + ".DBF");
}

testsupport::PxTable AlphaTable(int count, std::uint16_t keyFields) {
    testsupport::PxTable table;
    for (int i = 1; i <= count; ++i) table.fields.push_back({"F" + std::to_string(i), kPxAlpha, 10});
    table.keyFields = keyFields;
    return table;
}

testsupport::MdxTagLayout Tag(const std::string& name, const std::string& expression, bool unique, bool descending) {
    return testsupport::MdxTagLayout{name, expression, "", unique, descending};
}

std::vector<testsupport::DbfFieldLayout> CharacterFields(int count) {
    std::vector<testsupport::DbfFieldLayout> fields;
    for (int i = 1; i <= count; ++i) fields.push_back({"F" + std::to_string(i), 'C', 10});
    return fields;
}
