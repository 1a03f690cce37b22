#pragma once

#include <engine/box.h>

class QLineEdit;

// An engine box over a QLineEdit. QLineEdit differs from the box in three places, handled here:
// setText() with an equal text still moves the caret and drops the selection; a new text leaves
// the caret at the end, scrolled to the end; setCursorPosition() beyond the end does nothing.
// Positions count UTF-16 units, which are the engine's bytes one for one (see ansi_text.h).
class LineEditBox final : public engine::Box
{
public:
    explicit LineEditBox(QLineEdit *edit)
        : edit(edit)
    {
    }

    QLineEdit *lineEdit() const { return edit; }

    std::string text() const override;
    void setText(std::string_view text) override;
    // QLineEdit drops the selection when it loses the focus, so the selection a box had when the
    // user left it must be read before the box sees its FocusOut.
    int selectionStart() const override;
    void placeCaret(int position) override;
    void selectAll() override;
    void giveFocus() override;
    std::string name() const override;

private:
    QLineEdit *edit;
};
