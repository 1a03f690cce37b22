/*
 * Reduces a locale's decimal point, a string, to one byte for the engine.
 */
#include "decimal_separator.h"

#include "ansi_text.h"

#include <QLocale>

char decimalSeparatorOf(const QLocale &locale)
{
    const QString point = locale.decimalPoint();
    if (point.isEmpty())
        return '.';
    return ansiByte(point.front()).value_or('.');
}
