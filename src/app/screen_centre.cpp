#include "app/screen_centre.h"

#include <QScreen>
#include <QWidget>

void CentreOnScreen(QWidget& window) {
    const QScreen* screen = window.screen();
    if (!screen) return;
    // The window's inside is centred, not its frame: the frame is known only once the window system has framed
    // the window, so centring the frame would put a window elsewhere on its first showing than on later ones.
    QRect inside = window.geometry();
    inside.moveCenter(screen->availableGeometry().center());
    const QPoint frameOffset = window.geometry().topLeft() - window.pos();
    window.move(inside.topLeft() - frameOffset);
}
