#pragma once

#include "report/report_ui.h"

// The report's screen while it draws a preview: the program's own, without the progress pop-up, which would say
// that a table prints.
class PreviewReportUi : public ReportUi {
  public:
    explicit PreviewReportUi(ReportUi& programUi) : screen(programUi) {}

    void Beep() override { screen.Beep(); }
    void ShowError(const QString& message, const QString& detail) override { screen.ShowError(message, detail); }
    void ShowProgress(const QString&) override {}
    void HideProgress() override {}
    void SetWaitCursor() override { screen.SetWaitCursor(); }
    void SetArrowCursor() override { screen.SetArrowCursor(); }
    void ProcessPendingEvents() override { screen.ProcessPendingEvents(); }
    void UpdateMainWindow() override { screen.UpdateMainWindow(); }

  private:
    ReportUi& screen;
};
