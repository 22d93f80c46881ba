#pragma once

#include <QObject>

class QKeyEvent;
class QWidget;

// The underlined letter of a disabled button does nothing. Without this, Alt with that letter reaches the
// control that has the focus as plain typing: Alt+P writes "p" into the table name while Print is grey.
class DisabledAcceleratorGuard : public QObject {
  public:
    // Guards the buttons of window (the window must outlive the guard).
    explicit DisabledAcceleratorGuard(QWidget& window);
    ~DisabledAcceleratorGuard() override;
    DisabledAcceleratorGuard(const DisabledAcceleratorGuard&) = delete;
    DisabledAcceleratorGuard& operator=(const DisabledAcceleratorGuard&) = delete;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool IsAcceleratorOfDisabledButton(const QKeyEvent& key) const;

    QWidget& guarded;
};
