#pragma once

class QLocale;

// The engine's decimal separator for `locale`: the first character of its decimal point, or '.'
// when the locale gives none or Windows-1252 cannot hold it.
//   en_GB -> '.',  de_DE -> ',',  ar_EG ("\u066B") -> '.'
char decimalSeparatorOf(const QLocale &locale);
