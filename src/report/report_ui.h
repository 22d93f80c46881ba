#pragma once

#include <QString>

// What a report run needs from the screen. The desktop program shows boxes, cursors and the progress
// pop-up; the command-line tool writes to the console; tests record the calls.
class ReportUi {
  public:
    virtual ~ReportUi() = default;

    virtual void Beep() = 0;
    // A modal error box: title "Error", error icon, one OK button; detail (the engine's or the printer's own words
    // on what went wrong, empty when there are none) is there for whoever wants to know more.
    virtual void ShowError(const QString& message, const QString& detail) = 0;
    virtual void ShowProgress(const QString& text) = 0;
    virtual void HideProgress() = 0;
    virtual void SetWaitCursor() = 0;
    virtual void SetArrowCursor() = 0;
    // Lets pending window events through once (used while waiting for an earlier print job).
    virtual void ProcessPendingEvents() = 0;
    // Repaints the main window at once.
    virtual void UpdateMainWindow() = 0;
};
