#pragma once

#include "box.h"
#include "box_names.h"
#include "extended.h"
#include "short_text.h"

#include <cstdint>
#include <optional>

namespace engine {

// The eight boxes of the converter window. The entry boxes are those the user types into; the
// rounded-up boxes show the length rounded up to the next step of each unit.
using ConverterBoxes = EachBox<Box &>;

// Marks the steps of a conversion (StoreLength, ConvertLength) that the MPFR backend keeps out of
// line: inlined into Calculate, they made one function of some 20 KB there, which ran whole
// numbers and fractions a few per cent slower for no fewer instructions. On the x87 inlined is
// faster: the command line's conversion took a few per cent longer with them out of line.
#if defined(PELLOWIND_EXTENDED_NATIVE)
#define PELLOWIND_OUT_OF_LINE_ON_MPFR
#else
#define PELLOWIND_OUT_OF_LINE_ON_MPFR [[gnu::noinline]]
#endif

PELLOWIND_BACKEND_NAMESPACE_BEGIN

// How Calculate stores a length `v` typed in the entry box of `unit`: yards and inches in
// `yards` (inches times the constant nearest 1/36), metres and centimetres in `metres`, and the
// other field converted from it. The typed unit's field is stored first, so it holds the new
// length even when the conversion then overflows (EOverflow).
//   Yards 1 -> yards 1, metres 0.9144036;  Metres 1.7e308 -> metres 1.7e308, then EOverflow
void StoreLength(Unit unit, double v, Extended &yards, Extended &metres);

// The texts of the length held as `yards` and `metres`, one for each box: the exact value in the
// entry boxes, the length rounded up in the others. The entry box of `typed`, which keeps the
// text typed into it, gets an empty text. Beyond the 32-bit range of the rounded-up texts
// EInvalidOp or EIntOverflow.
//   2.75 yards -> FromYards "2.75", FromInches "99", FromMetres "2.5146099", RoundedYards "2 3/4",
//                 RoundedInches "99 ", RoundedMetres "2.6", ...
EachBox<ShortText> ResultTexts(
    Extended yards, Extended metres, char separator, std::optional<Unit> typed = std::nullopt);
// The same, written into `texts`; on an error they may hold anything.
void writeResultTexts(Extended yards, Extended metres, char separator, std::optional<Unit> typed,
    EachBox<ShortText> &texts);

// The current length and the calculation that fills the boxes from one entry box.
class Converter
{
public:
    explicit Converter(const ConverterBoxes &boxes)
        : boxes(boxes)
    {
    }

    // Current length, in yards and in metres; both describe the same length after a successful
    // Calculate.
    Extended FYards = 0;
    Extended FMetres = 0;
    // The entry box that Calculate reads, and where its caret goes afterwards. Written by the
    // window's handlers; nullptr until the user has left or pressed Enter in an entry box.
    Box *FLastEdit = nullptr;
    std::int32_t FCaretPos = 0;

    // The rule every way of starting a calculation follows (leaving an entry box, Enter in it):
    // the next Calculate reads `box`, and afterwards puts the caret back where the user left it.
    void recordEntry(Box &box)
    {
        FLastEdit = &box;
        FCaretPos = box.selectionStart();
    }

    // Reads FLastEdit, stores the length, writes the other seven boxes, then gives FLastEdit the
    // focus back with its caret at FCaretPos: ConvertLength on the box's text and unit, with the
    // box side of ReadMeasurement. An unreadable text raises EConvertError
    // "Error in <name> box" and changes no box and no field. Every text is made before any is
    // written, so an error while making them (a length beyond the 32-bit range of the rounded-up
    // boxes) leaves all eight boxes as they were. Does nothing while FLastEdit is nullptr or
    // another box than the four entry boxes.
    void Calculate();

    // Writes the exact texts into the entry boxes other than `source` and the rounded-up texts
    // into all four rounded-up boxes.
    void ShowResults(Box *source);
    // The same with texts made already, as ResultTexts makes them.
    void ShowResults(Box *source, const EachBox<ShortText> &texts);

    // The locale's decimal separator, used for reading and for every number written.
    char decimalSeparator = '.';

private:
    // The unit of `box` when it is one of the four entry boxes.
    std::optional<Unit> entryUnit(const Box *box) const;

    ConverterBoxes boxes;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
