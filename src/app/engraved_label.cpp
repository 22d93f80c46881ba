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
    const QColor upperLeft = colours.color(textStyle == Recessed ? QPalette::Dark : QPalette::Light);
    const QColor lowerRight = colours.color(textStyle == Recessed ? QPalette::Light : QPalette::Dark);
    const int flags = static_cast<int>(alignment());
    painter.setPen(upperLeft);
    painter.drawText(area.translated(-1, -1), flags, text());
    painter.setPen(lowerRight);
    painter.drawText(area.translated(1, 1), flags, text());
    painter.setPen(colours.color(QPalette::WindowText));
    painter.drawText(area, flags, text());
}
