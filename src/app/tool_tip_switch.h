#pragma once

#include <QObject>

// The program-wide switch for hints: while off, every tool-tip event is swallowed before it reaches a widget.
class ToolTipSwitch : public QObject {
  public:
    // Watches the whole application from now on; hints start shown.
    explicit ToolTipSwitch(QObject* parent = nullptr);

    void SetShown(bool shown);
    bool Shown() const { return shown; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    bool shown = true;
};
