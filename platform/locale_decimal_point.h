#pragma once

#include <optional>

// The first character of the C library's decimal point for the process's LC_NUMERIC locale, as a
// code point, decoded in that locale's own encoding; nothing when it is empty or cannot be decoded.
// Both programs take the separator from here (through engine::decimalSeparatorFor), so they agree
// under every locale: the C library's is the setting the user's system is configured with.
//   de_DE.UTF-8 -> U+002C,  en_ZA.UTF-8 -> U+002E,  ps_AF.UTF-8 -> U+066B,  C -> U+002E
// On Windows, which has no such locales, the locale named by LC_ALL, else LC_NUMERIC, else LANG is
// the Windows locale of its language and country (de_DE.UTF-8: de-DE), and without any the user's
// own number format (GetLocaleInfoEx, LOCALE_SDECIMAL).
std::optional<char32_t> localeDecimalPoint();
