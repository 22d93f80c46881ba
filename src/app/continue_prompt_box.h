#pragma once

#include "app/print_command.h"

class QWidget;

// Asks "Continue printing tables after error ?" in a modal box with Yes (Enter), No (Esc) and All.
ContinueAnswer AskContinueAfterError(QWidget* parent);
