#pragma once

#include "report/report_ui.h"

class QWidget;
class TForm_NexoMsg;

// The report's screen on the desktop: the system beep, modal error boxes over the main window, the wait
// cursor over the whole program and the progress pop-up.
class QtReportUi : public ReportUi {
  public:
    QtReportUi(QWidget& window, TForm_NexoMsg& popup) : mainWindow(window), progressPopup(popup) {}
    ~QtReportUi() override;

    void Beep() override;
    void ShowError(const QString& message, const QString& detail) override;
    void ShowProgress(const QString& text) override;
    void HideProgress() override;
    void SetWaitCursor() override;
    void SetArrowCursor() override;
    void ProcessPendingEvents() override;
    void UpdateMainWindow() override;

  private:
    QWidget& mainWindow;
    TForm_NexoMsg& progressPopup;
    bool waitCursorShown = false;
};
