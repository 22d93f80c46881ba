#pragma once

// The sample tables printed to PDF files through the engine and the Qt printer, with the page geometry that
// the report computes from the same device, in device units.

#include <gtest/gtest.h>

#include <QStandardPaths>
#include <QTemporaryDir>
#include <memory>

#include "engine/session.h"
#include "printing/qt_printer.h"
#include "report_fixture.h"

class SamplePdfFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) GTEST_SKIP() << "no pdftotext";
        report = std::make_unique<StructureReport>(settings, session, ui, font);
        report->SetPrinter(printing::QtPrinter::PdfFolder(out.path()));
        report->SetTableDirectory(QStringLiteral(QUARVEL_EXAMPLES_DIR));

        auto probe = printing::QtPrinter::PdfFolder(out.path());
        printing::Canvas& canvas = probe->GetCanvas();
        canvas.SetFontName(font.name);
        canvas.SetFontSize(font.size);
        pageWidth = probe->PageWidth();
        pageHeight = probe->PageHeight();
        const HorizontalGeometry horizontal = ComputeHorizontalGeometry(pageWidth);
        left = horizontal.leftMargin;
        unit = horizontal.columnUnit;
        row = canvas.TextHeight(QStringLiteral("Dummy")) + 25;
        listTop = (row / 3) * 2;
        pageOneListTop = listTop + 7 * row;
    }

    QTemporaryDir out;
    QTemporaryDir config;
    SettingsFile settings{config.filePath(QStringLiteral("QUARVL13.INI")).toStdString()};
    engine::Session session;
    RecordingUi ui;
    PrintFont font;
    std::unique_ptr<StructureReport> report;
    int pageWidth = 0, pageHeight = 0, left = 0, unit = 0, row = 0, listTop = 0, pageOneListTop = 0;
};
