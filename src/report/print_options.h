#pragma once

#include <QString>

// Grey level (0 to 255) of shaded rows from the "ColorZebraPattern" text: its first two characters as a
// percentage when both are digits ("05 %", "25%"), else 10 percent.
int ZebraGreyFromText(const QString& patternText);

// The first character of a text (a whole character, also beyond the basic plane), or the empty text.
QString FirstCharacter(const QString& text);
