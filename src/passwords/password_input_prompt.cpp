#include "passwords/password_input_prompt.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

#include "passwords/typed_password_prompt.h"

namespace passwords {

engine::PasswordPrompt MakePasswordInputPrompt(QWidget* parent) {
    return TellingWrongPasswords(
        [parentWidget = QPointer<QWidget>(parent)](const std::string& tablePath,
                                                   bool afterWrongPassword) -> std::optional<std::string> {
            const QString tableName = QFileInfo(QString::fromStdString(tablePath)).fileName();
            QString question = QObject::tr("Table %1 is protected.\nPassword:").arg(tableName);
            if (afterWrongPassword) question.prepend(QObject::tr("Wrong password.\n"));
            bool accepted = false;
            const QString password = QInputDialog::getText(parentWidget, QObject::tr("Enter Password"), question,
                                                           QLineEdit::Password, QString(), &accepted);
            if (!accepted) return std::nullopt;
            return password.toStdString();
        });
}

}  // namespace passwords
