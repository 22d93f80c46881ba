#include "app/tool_tip_switch.h"

#include <QCoreApplication>
#include <QEvent>
#include <QToolTip>

ToolTipSwitch::ToolTipSwitch(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

void ToolTipSwitch::SetShown(bool shownNow) {
    shown = shownNow;
    // A hint already on screen goes too, so switching off takes effect at once.
    if (!shown) QToolTip::hideText();
}

bool ToolTipSwitch::eventFilter(QObject* watched, QEvent* event) {
    if (!shown && event->type() == QEvent::ToolTip) return true;
    return QObject::eventFilter(watched, event);
}
