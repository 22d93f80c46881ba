#pragma once

#include <QString>

#include "report/report_ui.h"

// The report's screen on the command line: no boxes, cursors or pop-up; the error a run shows is kept
// for the tool's own error line, which also names the table.
class ConsoleReportUi : public ReportUi {
  public:
    void Beep() override {}
    // The detail is the report's LastFailureDetail, which the tool's error line adds itself.
    void ShowError(const QString& message, const QString& detail) override;
    void ShowProgress(const QString&) override {}
    void HideProgress() override {}
    void SetWaitCursor() override {}
    void SetArrowCursor() override {}
    void ProcessPendingEvents() override;
    void UpdateMainWindow() override {}

    // The last error message without its line end; cleared by TakeError.
    QString TakeError();

  private:
    QString lastError;
};
