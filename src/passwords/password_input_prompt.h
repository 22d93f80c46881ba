#pragma once

#include "engine/session.h"

class QWidget;

namespace passwords {

// The desktop program's password prompt: a password input box over `parent` that asks for the password
// of a protected table whose password the session does not know. The engine asks again after a wrong
// password, and the box then says so (the fitting answer must be kept in the session, see
// KeepingAnswersInSession); Cancel gives nothing, and the table is not opened.
engine::PasswordPrompt MakePasswordInputPrompt(QWidget* parent);

}  // namespace passwords
