#pragma once

#include <QCoreApplication>
#include <QString>

#include "printing/printer.h"

namespace printing {

// A failure of a printer or its job, told in the user's language; text (marked with QT_TRANSLATE_NOOP in the
// context "QtPrinter") holds %1 for what failed.
inline EPrinter PrinterFailure(const char* text, const QString& subject) {
    return EPrinter(QCoreApplication::translate("QtPrinter", text).arg(subject).toStdString());
}

}  // namespace printing
