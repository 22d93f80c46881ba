#include "app/disabled_accelerator_guard.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <algorithm>

DisabledAcceleratorGuard::DisabledAcceleratorGuard(QWidget& window) : guarded(window) {
    // Every control of the window can hold the focus when the key comes, so the guard watches the application.
    qApp->installEventFilter(this);
}

DisabledAcceleratorGuard::~DisabledAcceleratorGuard() {
    qApp->removeEventFilter(this);
}

bool DisabledAcceleratorGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* target = static_cast<QWidget*>(watched);
    if (target != &guarded && !guarded.isAncestorOf(target)) return false;
    return IsAcceleratorOfDisabledButton(*static_cast<QKeyEvent*>(event));
}

bool DisabledAcceleratorGuard::IsAcceleratorOfDisabledButton(const QKeyEvent& key) const {
    const QKeySequence pressed(QKeyCombination(key.modifiers() & ~Qt::KeypadModifier, Qt::Key(key.key())));
    const QList<QAbstractButton*> buttons = guarded.findChildren<QAbstractButton*>();
    return std::any_of(buttons.begin(), buttons.end(), [&](const QAbstractButton* button) {
        // Dialogs owned by the window are windows of their own, with accelerators of their own.
        return button->window() == &guarded && !button->isEnabled() &&
               QKeySequence::mnemonic(button->text()) == pressed;
    });
}
