#include "report/print_options.h"

int ZebraGreyFromText(const QString& patternText) {
    int percentage = 10;
    if (patternText.size() >= 2 && patternText[0].isDigit() && patternText[1].isDigit() &&
        patternText[0].unicode() < 128 && patternText[1].unicode() < 128) {
        percentage = (patternText[0].unicode() - u'0') * 10 + (patternText[1].unicode() - u'0');
    }
    // 255 - 2.55 x percentage with the fraction dropped, in whole numbers so that no rounding creeps in.
    return (25500 - 255 * percentage) / 100;
}

QString FirstCharacter(const QString& text) {
    if (text.isEmpty()) return {};
    return text.left(text.size() >= 2 && text[0].isHighSurrogate() && text[1].isLowSurrogate() ? 2 : 1);
}
