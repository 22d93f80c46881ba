#pragma once

// The report's grid: a left margin, 30 column units across, rows of a fixed height, and the pagination.

struct HorizontalGeometry {
    int leftMargin = 0;
    int columnUnit = 0;
};

struct VerticalGeometry {
    int rowHeight = 0;
    int bottomReserve = 0;   // kept free for the footer
    int listTop = 0;         // y of the header row on a page without the information block
    int linesPerPage = 0;    // field rows on a page; at least 1, however small the page
    int firstPageLines = 0;  // field rows on page 1 (7 fewer with the information block)
    int pageCount = 0;       // pages planned for the field list; at least 1
};

inline constexpr int kInfoBlockRows = 7;

HorizontalGeometry ComputeHorizontalGeometry(int pageWidth);
VerticalGeometry ComputeVerticalGeometry(int textHeight, int rowSpacing, int pageHeight, bool printHeader,
                                         int fieldCount);
