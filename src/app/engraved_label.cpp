#include "app/engraved_label.h"

#include <QPainter>

void EngravedLabel::SetTextStyle(TextStyle style) {
    textStyle = style;
    update();
}

void EngravedLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect();
    const QPalette& colours = palette();
    const QPoint copyOffset = textStyle == Recessed ? QPoint(1, 1) : QPoint(-1, -1);
    const QColor copyColour = textStyle == Recessed ? colours.color(QPalette::Light) : colours.color(QPalette::Dark);
    painter.setPen(copyColour);
    painter.drawText(area.translated(copyOffset), static_cast<int>(alignment()), text());
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(area, static_cast<int>(alignment()), text());
}
