#pragma once

#include <QApplication>
#include <QTimer>
#include <functional>

// Answers the next modal window of type Window once it shows, from the event loop that the modal window
// runs itself; call it just before the code that opens the window.
template <typename Window>
void AnswerNextModal(std::function<void(Window&)> answer) {
    auto* poll = new QTimer(qApp);
    QObject::connect(poll, &QTimer::timeout, poll, [poll, answer = std::move(answer)] {
        if (auto* window = qobject_cast<Window*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(*window);
        }
    });
    poll->start(5);
}
