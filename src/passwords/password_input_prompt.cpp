#include "passwords/password_input_prompt.h"

#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QPointer>

namespace passwords {

engine::PasswordPrompt MakePasswordInputPrompt(QWidget* parent) {
    return [parentWidget = QPointer<QWidget>(parent)](const std::string& tablePath) -> std::optional<std::string> {
        const QString tableName = QFileInfo(QString::fromStdString(tablePath)).fileName();
        bool accepted = false;
        const QString password = QInputDialog::getText(parentWidget, QObject::tr("Enter Password"),
                                                       QObject::tr("Table %1 is protected.\nPassword:").arg(tableName),
                                                       QLineEdit::Password, QString(), &accepted);
        if (!accepted) return std::nullopt;
        return password.toStdString();
    };
}

}  // namespace passwords
