#include "app/printer_icon.h"

#include <QPainter>
#include <QPixmap>

namespace {

QPixmap DrawnPrinter() {
    QPixmap picture(16, 16);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);  // paper going in
    painter.setBrush(QColor(160, 160, 160));
    painter.drawRect(1, 6, 13, 6);  // body
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 4);             // paper coming out
    painter.fillRect(11, 8, 2, 1, Qt::green);  // power light
    return picture;
}

}  // namespace

QIcon PrinterIcon() {
    return QIcon::fromTheme(QStringLiteral("document-print"), QIcon(DrawnPrinter()));
}
