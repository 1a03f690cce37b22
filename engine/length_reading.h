#pragma once

#include "box.h"
#include "errors.h"
#include "extended.h"

#include <optional>
#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// Reading a typed length. Texts are Windows-1252 bytes; `separator` is the one-byte decimal
// separator of the user's locale. The vulgar fractions are the quarters' bytes 188 to 190 and the
// eighths' three bytes each (eighthBytes in windows1252.h; "\xE2\x85\x9D" is five eighths).
// Every failure to read is an EConvertError; other errors (a zero denominator, a decimal beyond
// the double range) pass through unchanged.

// The length written in `text`, as a decimal or as a whole number with a fraction. Reads only:
// a text that is no length raises EConvertError naming no box (boxName() is empty), for the
// caller to label with the entry box it stands for.
//   ""  -> 0,  "  2.75 " -> 2.75,  "2 3/4" -> 2.75,  "3/8" -> 0.375,  "1\xBD" -> 1.5,
//   "10\xE2\x85\x9D" -> 10.625,  "-1 1/2" -> -0.5,  "abc" -> EConvertError,  "1/0" -> EZeroDivide
double ReadLength(std::string_view text, char separator);

// The length in `box`, read by ReadLength. On EConvertError gives `box` the focus, selects its
// whole text and raises the error again with the message "Error in " + box.name() + " box", so
// that the user can type the correction at once. Every other error leaves the box alone.
//   FromInches "2 3/4" -> 2.75,  FromInches "abc" -> "Error in FromInches box", text selected
double ReadMeasurement(Box &box, char separator);

// A whole number followed by an optional fraction; the fraction is added whatever the sign of the
// whole number. Raises EConvertError naming no box; the caller labels it.
//   "2 3/4" -> 2.75,  "2 3 / 4" -> 2.75,  "\xBD 3" -> 0.5,  "1\xBEx" -> 1.75,  "3 / 4" -> error,
//   "2 \xE2\x85\x9B" -> 2.125
double ParseMixedNumber(std::string_view text);

// One fraction: a vulgar fraction (what follows it is ignored) or integer "/" integer.
// `text` is never empty.
//   "3/8" -> 0.375,  "3/-4" -> -0.75,  "\xBC" -> 0.25,  "\xE2\x85\x9Ex" -> 0.875,
//   "3/" -> EConvertError,  "0/0" -> EInvalidOp
double ParseFraction(std::string_view text);

// 1-based position of the first space or vulgar fraction in `text` (an eighth's first byte), 0
// when there is none.
//   "2 3/4" -> 2,  "1\xBD" -> 2,  "10\xE2\x85\x9D" -> 3,  "3/8" -> 0
int FindWholePartEnd(std::string_view text);

// `text` without its leading and trailing bytes of value 32 or less.
std::string_view Trimmed(std::string_view text);

// The decimal syntax: spaces, an optional sign, digits with at most one separator, an optional
// exponent below 5000, spaces. Gives the nearest extended value, or nothing when the text is not
// such a decimal or its value lies beyond the extended range.
//   "5." -> 5,  "." -> 0,  "1e" -> 1,  "1e-99999" -> 0,  "1e5000" -> nothing,  "1,5" -> nothing
std::optional<Extended> ReadDecimal(std::string_view text, char separator);

// The integer syntax, on already trimmed text: an optional sign and decimal digits in the 32-bit
// range, or "$" and up to eight significant hexadecimal digits taken as a 32-bit pattern.
// Anything else, the empty text included, raises EConvertError.
//   "-12" -> -12,  "$ff" -> 255,  "$FFFFFFFF" -> -1,  "$000000001" -> 1,  "2147483648" -> error
std::int32_t ReadInteger(std::string_view text);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
