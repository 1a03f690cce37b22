#pragma once

#include "shared_namespace.h"

#include <string>
#include <string_view>

namespace engine {
PELLOWIND_SHARED_NAMESPACE_BEGIN

// One single-line edit box of the converter window, as the engine sees it. Texts are
// Windows-1252 bytes (188, 189, 190 are the vulgar fractions one quarter, one half, three
// quarters); positions count bytes.
class Box
{
public:
    virtual ~Box() = default;

    virtual std::string text() const = 0;
    // Replaces the text only when it differs, then puts the caret at the start. An equal text
    // changes nothing at all, not even the caret or the selection.
    virtual void setText(std::string_view text) = 0;
    // Lower end of the current selection; the caret position when nothing is selected. Still
    // valid after the box has lost the focus.
    virtual int selectionStart() const = 0;
    // An empty selection at position; beyond the end of the text puts the caret at the end.
    virtual void placeCaret(int position) = 0;
    virtual void selectAll() = 0;
    // Moves the keyboard focus here. Nothing happens when the box has it already; otherwise the
    // control losing the focus runs its exit first and this box ends with its whole text selected.
    virtual void giveFocus() = 0;
    // The component name, used in error messages ("Error in FromYards box").
    virtual std::string name() const = 0;
};

PELLOWIND_SHARED_NAMESPACE_END
} // namespace engine
