#pragma once

#include <engine/errors.h>

#include <QString>

#include <exception>
#include <functional>
#include <string_view>

// How an error that leaves an event handler reaches the user. No exception may cross Qt's event
// loop (Qt's own frames are built without exception support), so every handler runs inside
// guarded(), which shows the error and lets the program go on.

// Shows the full text of an error ("Error in FromYards box.").
using ErrorDisplay = std::function<void(const QString &text)>;

// The error box: a modal message box with the critical icon, one OK button and the application's
// title as caption. While it is up the program's other windows take no input; afterwards the
// window that was active is activated again, so its focused control has the focus back without
// an exit and with its selection as it was.
void showErrorBox(const QString &text);

// Replaces the display (the default is showErrorBox), so tests can record the texts instead of
// answering a modal box. Returns the display it replaced.
ErrorDisplay setErrorDisplay(ErrorDisplay display);

// Shows `message`, Windows-1252 bytes, with a full stop after it, through the current display.
void showError(std::string_view message);

// Shows an engine error in the user's language, with a full stop after it: the words around the
// box's name of an unreadable entry ("Fehler im Feld FromYards."), the fixed message of any other
// class. English gives the engine's own message.
void showError(const engine::Exception &error);

// Shows "Unexpected error." in the user's language.
void showUnexpectedError();

// Runs `handler`. An error leaving it is shown and false returned, so the caller can skip what
// follows a successful run.
template <typename Handler> bool guarded(Handler &&handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const engine::Exception &error) {
        showError(error);
    } catch (const std::exception &error) {
        showError(error.what());
    } catch (...) {
        showUnexpectedError();
    }
    return false;
}
