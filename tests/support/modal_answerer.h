#pragma once

#include <QObject>
#include <QStringList>
#include <QTimer>

// Answers the message boxes that the code under test opens modally, one answer per box in order: the text
// of the button to click, or "<close>" to close the box by its title bar. A box beyond the answers is
// closed and recorded, so a test never hangs on an unexpected box.
class ModalAnswerer : public QObject {
  public:
    explicit ModalAnswerer(QStringList answers);

    struct SeenBox {
        QString title;
        QString text;
        QStringList buttons;  // in the order shown
        int icon = 0;
        QString defaultButton;
        QString escapeButton;
        QString detail;  // the box's detailed text
    };
    const QList<SeenBox>& Seen() const { return seen; }
    QStringList SeenTexts() const;
    int Unanswered() const { return unanswered; }

  private:
    void AnswerOpenBox();

    QStringList answers;
    QList<SeenBox> seen;
    int unanswered = 0;
    QTimer timer;
};
