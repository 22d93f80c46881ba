#include "report/page_geometry.h"

#include <algorithm>

#include "report/field_column.h"

HorizontalGeometry ComputeHorizontalGeometry(int pageWidth) {
    HorizontalGeometry geometry;
    geometry.leftMargin = pageWidth / 12;
    const int rightMargin = pageWidth / 18;
    geometry.columnUnit = (pageWidth - geometry.leftMargin - rightMargin) / kTableUnits;
    return geometry;
}

namespace {

int PagesFor(int rows, int rowsPerPage) {
    return rows / rowsPerPage + (rows % rowsPerPage > 0 ? 1 : 0);
}

}  // namespace

VerticalGeometry ComputeVerticalGeometry(int textHeight, int rowSpacing, int pageHeight, bool printHeader,
                                         int fieldCount) {
    VerticalGeometry geometry;
    geometry.rowHeight = std::max(1, textHeight + rowSpacing);
    geometry.bottomReserve = geometry.rowHeight * 5 / 2;
    geometry.listTop = (geometry.rowHeight / 3) * 2;
    // A page too small for one row still holds one, rather than none at all.
    geometry.linesPerPage = std::max(1, (pageHeight - geometry.bottomReserve) / geometry.rowHeight - 1);
    if (printHeader) {
        geometry.firstPageLines = geometry.linesPerPage - kInfoBlockRows;
        // Page 1 may have no room for rows at all; it never has room for fewer than none.
        const int remaining = fieldCount - std::max(0, geometry.firstPageLines);
        geometry.pageCount = 1 + (remaining > 0 ? PagesFor(remaining, geometry.linesPerPage) : 0);
    } else {
        geometry.firstPageLines = geometry.linesPerPage;
        // A table without fields still gets its page with footer and header row.
        geometry.pageCount = std::max(1, PagesFor(fieldCount, geometry.linesPerPage));
    }
    return geometry;
}
