#include "modal_answerer.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QMessageBox>
#include <QPushButton>
#include <algorithm>

ModalAnswerer::ModalAnswerer(QStringList boxAnswers) : answers(std::move(boxAnswers)) {
    connect(&timer, &QTimer::timeout, this, &ModalAnswerer::AnswerOpenBox);
    timer.start(5);
}

QStringList ModalAnswerer::SeenTexts() const {
    QStringList texts;
    for (const SeenBox& box : seen) texts << box.text;
    return texts;
}

void ModalAnswerer::AnswerOpenBox() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible()) return;
    SeenBox record{box->windowTitle(), box->text(), {}, box->icon(), {}, {}, box->detailedText()};
    // The buttons as laid out, left to right.
    QList<QAbstractButton*> shown = box->findChild<QDialogButtonBox*>()->buttons();
    std::sort(shown.begin(), shown.end(), [](auto* a, auto* b) { return a->x() < b->x(); });
    for (QAbstractButton* button : shown) record.buttons << button->text();
    if (box->defaultButton()) record.defaultButton = box->defaultButton()->text();
    if (box->escapeButton()) record.escapeButton = box->escapeButton()->text();
    seen << record;

    if (answers.isEmpty()) {
        ++unanswered;
        box->close();
        if (box->isVisible()) box->escapeButton() ? box->escapeButton()->click() : box->done(0);
        return;
    }
    const QString answer = answers.takeFirst();
    if (answer == QStringLiteral("<close>")) {
        box->close();
        return;
    }
    for (QAbstractButton* button : shown) {
        if (button->text() == answer) {
            button->click();
            return;
        }
    }
    ++unanswered;
    box->done(0);
}
