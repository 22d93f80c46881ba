#pragma once

// The state of report runs, kept by the report object from one run to the next.

#include <QString>
#include <array>
#include <memory>

#include "engine/table.h"
#include "report/field_column.h"

struct ReportContext {
    std::array<int, kFieldColumnCount> ColumnOrder{0, 1, 2, 3, 4, 5, 6, 7};  // configured position of each column
    int NextColumnX = 0;                                                     // running x while placing columns
    std::array<int, kFieldColumnCount> ColumnX{};  // x of each column's text, relative to LeftMargin
    int ColumnUnit = 0;
    int LeftMargin = 0;
    int RowSpacing = 25;  // added to the text height: 25 with grid, 5 without

    bool PrintPageNr = true;
    bool PrintDate = true;
    bool PrintGrid = true;
    bool PrintZebraPattern = true;
    bool PrintHeader = true;
    bool SecondaryIndex = true;

    QString TableDirectory;  // where the tables are; a run opens TableDirectory + file name

    int ListTop = 0;           // y of the field list's header row on the current page
    bool ZebraToggle = false;  // false: the next grid row is shaded
    int ZebraGrey = 229;
    QString ZebraPatternText = QStringLiteral("10%");
    QString IndexMarker = QStringLiteral("*");

    int FirstFieldNumber = 0;

    std::unique_ptr<engine::Table> TablePrn;  // the open table; empty when closed
};
