// The field list: the bold header row on every page and one boxed row per field.

#include "report/field_texts.h"
#include "report/structure_report.h"

void StructureReport::DrawRowBox(int textTop) {
    const int top = textTop - geometry.rowHeight / 4;
    const int bottom = top + geometry.rowHeight;
    canvas->Rectangle(context.LeftMargin - 25, top, context.LeftMargin + kTableUnits * context.ColumnUnit, bottom);
    for (std::size_t position = 1; position < kFieldColumnCount; ++position) {
        const int x = context.LeftMargin + separatorX[position];
        canvas->Line(x, top, x, bottom);
    }
}

void StructureReport::PrintFieldListHeader() {
    canvas->SetBold(true);
    for (const auto& column : kFieldColumns) {
        canvas->TextOut(context.LeftMargin + context.ColumnX[ColumnSlot(column.column)], context.ListTop,
                        FitText(column.width, tr(column.caption)));
    }
    if (context.PrintGrid) {
        canvas->SetPenWidth(8);
        DrawRowBox(context.ListTop);
    }
}

void StructureReport::PrepareRowDrawing() {
    context.ZebraToggle = false;
    canvas->SetBrushColor(printing::kWhite);
    canvas->SetTransparentTextBackground();
    canvas->SetBrushStyle(printing::BrushStyle::Clear);
    canvas->SetPenWidth(1);
    canvas->SetBold(false);
}

// With zebra shading, the next grid row is filled grey when the toggle is off and left white when it is on.
void StructureReport::ChooseZebraFill() {
    if (!context.PrintZebraPattern) return;
    if (context.ZebraToggle) {
        canvas->SetBrushColor(printing::kWhite);
        canvas->SetBrushStyle(printing::BrushStyle::Clear);
    } else {
        const auto grey = static_cast<std::uint8_t>(context.ZebraGrey);
        canvas->SetBrushColor(printing::Rgb{grey, grey, grey});
    }
}

// After a row's box: flip the toggle and leave a clear brush for the text.
void StructureReport::FlipZebra() {
    if (!context.PrintZebraPattern) return;
    context.ZebraToggle = !context.ZebraToggle;
    if (!context.ZebraToggle) {
        canvas->SetBrushColor(printing::kWhite);
        canvas->SetBrushStyle(printing::BrushStyle::Clear);
    }
    canvas->SetTransparentTextBackground();
}

void StructureReport::PrintFieldRow(int index, int line) {
    const int y = context.ListTop + (line + 1) * geometry.rowHeight;
    if (context.PrintGrid) {
        ChooseZebraFill();
        DrawRowBox(y);
        FlipZebra();
    }

    const engine::DescribedField& field = description.fields[static_cast<std::size_t>(index)];
    const auto cell = [&](FieldColumn column, const QString& text, int xOffset = 0) {
        const auto& info = kFieldColumns[ColumnSlot(column)];
        canvas->TextOut(context.LeftMargin + context.ColumnX[ColumnSlot(column)] + xOffset, y,
                        FitText(info.width, text));
    };
    cell(FieldColumn::Number, QString::number(index + context.FirstFieldNumber));
    cell(FieldColumn::Name, QString::fromStdString(field.name));
    cell(FieldColumn::Type, report::FieldTypeName(field));
    cell(FieldColumn::Size, QString::number(field.size));
    cell(FieldColumn::MinVal, report::MinValueText(field));
    cell(FieldColumn::MaxVal, report::MaxValueText(field));
    cell(FieldColumn::DefVal, report::DefaultValueText(field));
    // The mark stands one column unit into its column, under the caption's end.
    cell(FieldColumn::Index, report::IndexMarkText(field.indexed, context.IndexMarker), context.ColumnUnit - 25);
}
