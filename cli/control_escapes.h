#pragma once

#include <string>
#include <string_view>

// `text` appended to `out` fit for a terminal: each byte of a control character written as \xHH
// (two lowercase hexadecimal digits), so that an escape sequence in a file is shown, not obeyed.
// Control characters are the C0 controls, DEL, and U+0080 to U+009F as characters of the locale's
// encoding; everything else, bytes not valid in that encoding included, is appended as it is. A
// backslash stays as it is too.
//   "2\x1b[31m yd" -> "2\\x1b[31m yd",  "2\tx yd" -> "2\\x09x yd",  "1½ yd" -> "1½ yd"
void appendWithControlsEscaped(std::string &out, std::string_view text);
