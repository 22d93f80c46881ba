#pragma once

#include <QCoreApplication>
#include <QString>
#include <exception>
#include <utility>

// The program's title: the name of the running program in the desktop's task list and the caption of the
// general error box (the main window's own caption names the later version).
inline const QString kApplicationTitle = QStringLiteral("Quarvel V1.5");

// The general error handler: a box with the error's text; the program goes on.
void ShowUnhandledError(const QString& text);

// Runs an event handler so that an error it lets out reaches the general error handler instead of
// unwinding through the toolkit, which is not built for it.
template <typename Handler>
void RunHandler(Handler&& handler) {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        ShowUnhandledError(QString::fromStdString(error.what()));
    } catch (...) {
        ShowUnhandledError(QCoreApplication::translate("GeneralErrorHandler", "An unexpected error occurred."));
    }
}
