#pragma once

#include "box_names.h"
#include "extended.h"
#include "short_text.h"

#include <string_view>

namespace engine {
PELLOWIND_BACKEND_NAMESPACE_BEGIN

// One conversion of a typed length, as every front door makes it (the window's Calculate, the
// command line, the page): the lengths stored, the value read and the eight texts.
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

// The same into lengths and texts kept elsewhere (the window's FYards and FMetres), giving the
// value read. Each part is written as soon as it is made: on an error what was stored before it
// stays (a length read and stored, then too large to convert, leaves the typed unit's length
// stored and the other as it was), and the texts may hold anything. Written where they are kept,
// the lengths are not copied in and out of a Conversion: on the x87 each copy is a load and a
// store of ten bytes, which the processor makes slowly.
double ConvertLength(Unit unit, std::string_view typed, char separator, Extended &yards,
    Extended &metres, EachBox<ShortText> &texts);

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
