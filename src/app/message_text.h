#pragma once

#include <QString>

// The program's messages end in a carriage return and line feed, as the old boxes laid them out; a Qt box
// needs neither, and shows a stray carriage return as a glyph.
QString MessageText(const QString& message);
