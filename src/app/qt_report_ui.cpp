#include "app/qt_report_ui.h"

#include <QApplication>
#include <QMessageBox>

#include "app/message_text.h"
#include "app/progress_popup.h"

QtReportUi::~QtReportUi() {
    SetArrowCursor();
}

void QtReportUi::Beep() {
    QApplication::beep();
}

void QtReportUi::ShowError(const QString& message, const QString& detail) {
    QMessageBox box(QMessageBox::Critical, QCoreApplication::translate("QtReportUi", "Error"), MessageText(message),
                    QMessageBox::Ok, &mainWindow);
    box.setDetailedText(detail);
    box.exec();
}

void QtReportUi::ShowProgress(const QString& text) {
    progressPopup.ShowProgress(text);
}

void QtReportUi::HideProgress() {
    progressPopup.HideProgress();
}

// The override cursor is a stack: keep exactly one entry of ours on it, however often each is called.
void QtReportUi::SetWaitCursor() {
    if (waitCursorShown) return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    waitCursorShown = true;
}

void QtReportUi::SetArrowCursor() {
    if (!waitCursorShown) return;
    QApplication::restoreOverrideCursor();
    waitCursorShown = false;
}

void QtReportUi::ProcessPendingEvents() {
    QApplication::processEvents();
}

void QtReportUi::UpdateMainWindow() {
    mainWindow.repaint();
}
