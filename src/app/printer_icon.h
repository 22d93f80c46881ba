#pragma once

#include <QIcon>

// The picture of the Printer button: the desktop theme's printer, or a small one of our own without a theme.
QIcon PrinterIcon();
