#pragma once

#include <QString>

#include <string>
#include <string_view>

// The one place where the widgets' QString meets the engine's Windows-1252 bytes.
//
// Each UTF-16 unit becomes the bytes of engine::typedBytesOf, the mapping every front door uses:
// one byte, except for the four eighths, three bytes each. Positions never cross between the two:
// the engine takes a caret or a selection from the box and gives it back to the box as it was. A
// character that Windows-1252 cannot hold becomes '?' (a character beyond the Basic Multilingual
// Plane, two units, becomes "??"): no reading accepts it, so such an entry is reported as
// unreadable instead of being read as something else.
//   "2 ¾" -> "2 \xBE",  "10⅝" -> "10\xE2\x85\x9D",  "€" -> "\x80",  "五" -> "?"
std::string toAnsi(const QString &text);

// The bytes as text, one UTF-16 unit for each byte; the five bytes Windows-1252 leaves undefined
// stand for the control characters of the same number, so toAnsi(fromAnsi(bytes)) == bytes for
// every byte string.
QString fromAnsi(std::string_view bytes);
