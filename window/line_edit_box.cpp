#include "line_edit_box.h"

#include "ansi_text.h"

#include <QLineEdit>

#include <algorithm>

std::string LineEditBox::text() const { return toAnsi(edit->text()); }

void LineEditBox::setText(std::string_view text)
{
    const QString newText = fromAnsi(text);
    if (edit->text() == newText)
        return;
    edit->setText(newText);
    // The caret at the start also scrolls the start of the text into view at the next paint.
    edit->setCursorPosition(0);
}

int LineEditBox::selectionStart() const
{
    return edit->hasSelectedText() ? edit->selectionStart() : edit->cursorPosition();
}

void LineEditBox::placeCaret(int position)
{
    edit->setCursorPosition(std::clamp(position, 0, static_cast<int>(edit->text().size())));
}

void LineEditBox::selectAll() { edit->selectAll(); }

void LineEditBox::giveFocus()
{
    if (edit->hasFocus())
        return;
    // Setting the focus sends the FocusOut of the control losing it (its exit) before it returns.
    // OtherFocusReason selects nothing by itself, hence the explicit selectAll.
    edit->setFocus(Qt::OtherFocusReason);
    edit->selectAll();
}

std::string LineEditBox::name() const { return toAnsi(edit->objectName()); }
