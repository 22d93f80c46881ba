#include "cli/console_report_ui.h"

#include <QCoreApplication>

void ConsoleReportUi::ShowError(const QString& message, const QString& /*detail*/) {
    lastError = message;
    while (lastError.endsWith(u'\n') || lastError.endsWith(u'\r')) lastError.chop(1);
}

void ConsoleReportUi::ProcessPendingEvents() {
    QCoreApplication::processEvents();
}

QString ConsoleReportUi::TakeError() {
    QString error = lastError;
    lastError.clear();
    return error;
}
