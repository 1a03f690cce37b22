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

PELLOWIND_BACKEND_NAMESPACE_BEGIN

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

    // Reads FLastEdit through ReadMeasurement, stores the length (StoreLength), writes the other
    // seven boxes (ShowResults), then gives FLastEdit the focus back with its caret at FCaretPos:
    // the steps of ConvertLength, with boxes. An unreadable text raises EConvertError
    // "Error in <name> box", selects the box's text and changes no other box and no field. Does
    // nothing while FLastEdit is nullptr or another box than the four entry boxes.
    void Calculate();

    // The locale's decimal separator, used for reading and for every number written.
    char decimalSeparator = '.';

private:
    // Writes the exact texts of FYards and FMetres into the entry boxes other than `source` and
    // the rounded-up texts into all four rounded-up boxes. Every text is made before any is
    // written, so an error while making them (a length beyond the 32-bit range of the rounded-up
    // boxes) leaves all eight boxes as they were. Called by Calculate alone.
    void ShowResults(Box *source);

    // The unit of `box` when it is one of the four entry boxes.
    std::optional<Unit> entryUnit(const Box *box) const;

    ConverterBoxes boxes;
};

PELLOWIND_BACKEND_NAMESPACE_END
} // namespace engine
