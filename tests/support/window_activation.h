#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

// Waits until `window` is the active window, 5 seconds at most (activateAndWait asks for it
// first). Offscreen and on X11 the program's request makes it so; on Wayland the compositor
// decides, giving the keyboard to a new window by itself and to another window of the program
// when the one it had goes, so the window becomes active only when the compositor says it is.
// QTest::qWaitForWindowActive cannot wait for that: on a platform that reports no activation of
// its own it warns and waits only for the window to be exposed.
inline bool waitUntilActive(QWidget *window)
{
    // The application's active window, not QWidget::isActiveWindow(): on Wayland the latter is
    // true as soon as the compositor's word arrives, before Qt has given the focus to a widget.
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 5000);
}

inline bool activateAndWait(QWidget *window)
{
    window->activateWindow();
    return waitUntilActive(window);
}
