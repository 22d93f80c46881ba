#include "app/general_error_handler.h"

#include <QApplication>
#include <QMessageBox>

void ShowUnhandledError(const QString& text) {
    QMessageBox box(QMessageBox::Critical, kApplicationTitle, text, QMessageBox::Ok, QApplication::activeWindow());
    box.exec();
}
