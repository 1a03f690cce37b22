#pragma once

#include <QString>

#include <optional>
#include <string>
#include <string_view>

// The one place where the widgets' QString meets the engine's Windows-1252 bytes.
//
// Every UTF-16 unit becomes exactly one byte, so caret and selection positions mean the same in
// both. A character that Windows-1252 cannot hold becomes '?' (a character beyond the Basic
// Multilingual Plane, two units, becomes "??"): no reading accepts it, so such an entry is
// reported as unreadable instead of being read as something else.
//   "2 ¾" -> "2 \xBE",  "€" -> "\x80",  "五" -> "?"
std::string toAnsi(const QString &text);

// The bytes as text; the five bytes Windows-1252 leaves undefined stand for the control characters
// of the same number, so toAnsi(fromAnsi(bytes)) == bytes for every byte string.
QString fromAnsi(std::string_view bytes);

// The Windows-1252 byte of one UTF-16 unit, or nothing when Windows-1252 cannot hold it (a
// surrogate, a character outside the code page).
std::optional<char> ansiByte(QChar unit);
