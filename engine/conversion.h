#pragma once

#include "box_names.h"
#include "extended.h"
#include "short_text.h"

#include <optional>
#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// One conversion of a typed length, as the command line and the page make it (the window's
// Calculate takes the same steps with its boxes): the lengths stored, the value read and the eight
// texts.
struct Conversion
{
    // The length in yards and in metres, stored as Calculate stores FYards and FMetres.
    Extended yards, metres;
    // The value read from the typed text.
    double read;
    // The texts of the eight boxes. The typed unit's entry text is empty: that box keeps what was
    // typed. A front door without such a box writes the exact text of `read` there.
    EachBox<ShortText> texts;
};

// Reads `typed` (Windows-1252 bytes, `separator` the one-byte decimal separator) as a length in
// `unit` and converts it. A text that is no length raises EConvertError "Error in <entry box of
// unit> box" (boxName() that box); a zero denominator, a length beyond the double range or beyond
// the 32-bit range of the rounded-up texts raise EZeroDivide, EInvalidOp, EOverflow or
// EIntOverflow, as Calculate does.
//   Yards "2 3/4" -> yards 2.75, metres 2.5146099, read 2.75, texts FromYards "",
//                    FromInches "99", FromMetres "2.5146099", FromCentimetres "251.46099",
//                    RoundedYards "2 3/4", RoundedInches "99 ", RoundedMetres "2.6",
//                    Roundedcm "251.5"
//   Inches "abc" -> EConvertError "Error in FromInches box"
Conversion ConvertLength(Unit unit, std::string_view typed, char separator);

// The two steps after the reading, which the window's Calculate takes one by one, with its boxes.

// How a length `v` typed in the entry box of `unit` is stored: yards and inches in `yards` (inches
// times the constant nearest 1/36), metres and centimetres in `metres`, and the other field
// converted from it. The typed unit's field is stored first, so it holds the new length even when
// the conversion then overflows (EOverflow).
//   Yards 1 -> yards 1, metres 0.9144036;  Metres 1.7e308 -> metres 1.7e308, then EOverflow
void StoreLength(Unit unit, double v, Extended &yards, Extended &metres);

// The texts of the length held as `yards` and `metres`, one for each box, written into `texts`
// where they are kept: the exact value in the entry boxes, the length rounded up in the others.
// The entry box of `typed`, which keeps the text typed into it, gets an empty text. Beyond the
// 32-bit range of the rounded-up texts EInvalidOp or EIntOverflow, and `texts` may hold anything.
//   2.75 yards -> FromYards "2.75", FromInches "99", FromMetres "2.5146099", RoundedYards "2 3/4",
//                 RoundedInches "99 ", RoundedMetres "2.6", ...
void writeResultTexts(Extended yards, Extended metres, char separator, std::optional<Unit> typed,
    EachBox<ShortText> &texts);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
