#pragma once

// A report screen for tests and benchmarks that have no screen: error messages are kept, the rest is ignored.

#include <QStringList>

#include "report/report_ui.h"

class ErrorRecordingUi : public ReportUi {
  public:
    void Beep() override {}
    void ShowError(const QString& message, const QString& detail) override {
        errors << message;
        details << detail;
    }
    void ShowProgress(const QString&) override {}
    void HideProgress() override {}
    void SetWaitCursor() override {}
    void SetArrowCursor() override {}
    void ProcessPendingEvents() override {}
    void UpdateMainWindow() override {}

    QStringList errors;
    QStringList details;
};
