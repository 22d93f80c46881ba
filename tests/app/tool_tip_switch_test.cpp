#include <gtest/gtest.h>

#include <QApplication>
#include <QHelpEvent>
#include <QLabel>

#include "app/tool_tip_switch.h"

namespace {

// Counts the tool-tip events that reach the widget it watches.
class ToolTipProbe : public QObject {
  public:
    int seen = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) ++seen;
        return false;
    }
};

int ToolTipsReaching(QWidget& widget) {
    ToolTipProbe probe;
    widget.installEventFilter(&probe);
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), widget.mapToGlobal(QPoint(1, 1)));
    QApplication::sendEvent(&widget, &help);
    return probe.seen;
}

TEST(ToolTipSwitch, SwallowsToolTipsOfEveryWidgetWhileOff) {
    ToolTipSwitch toolTips;
    QLabel label("hinted");
    label.setToolTip("a hint");

    EXPECT_EQ(ToolTipsReaching(label), 1);
    toolTips.SetShown(false);
    EXPECT_EQ(ToolTipsReaching(label), 0);
    toolTips.SetShown(true);
    EXPECT_EQ(ToolTipsReaching(label), 1);
}

}  // namespace
