#pragma once

class QWidget;

// Places a window's inside in the middle of the screen it is on, the same on every showing. Call it once the
// window is shown (from showEvent, after the base class).
void CentreOnScreen(QWidget& window);
