#!/usr/bin/env bash
# Start-up and shutdown of the real program on a real X server: the title, icon and place that
# an X client sees, and exit code 0 when the window is closed by Esc, by Done, and by the window
# manager (Alt+F4, as the close box and the system menu do).
# Usage: startup_x11_test.sh path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
enter_x_session "$0" "$@"
program=$1

# Starts the program and sets `pid` and `window` (its top-level X window).
start_program() {
    "$program" 2>/dev/null &
    pid=$!
    window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Pellowind$' | head -n 1) \
        || fail "no window named Pellowind appeared"
}

focus_is_in_window() {
    [ "$(xdotool getwindowfocus)" = "$window" ]
}

# expect_exit_code_zero HOW: the program ends within 10 s with exit code 0.
expect_exit_code_zero() {
    wait_for 10 bash -c "! kill -0 $pid" || {
        kill "$pid"
        fail "still running after $1"
    }
    local code=0
    wait "$pid" || code=$?
    [ "$code" -eq 0 ] || fail "exit code $code after $1"
    echo "ok: exit code 0 after $1"
}

# Without a window manager the window stands exactly where the program put it.
start_program
info=$(xwininfo -id "$window")
grep -q 'Absolute upper-left X:  201$' <<<"$info" || fail "not centred horizontally: $info"
grep -q 'Absolute upper-left Y:  150$' <<<"$info" || fail "not centred vertically: $info"
grep -q 'Width: 389$' <<<"$info" || fail "client width: $info"
grep -q 'Height: 273$' <<<"$info" || fail "client height: $info"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon"
echo "ok: caption, place, size and icon"

wait_for 5 focus_is_in_window || fail "the window did not take the focus"
xdotool key Escape
expect_exit_code_zero "Esc"

start_program
xdotool mousemove --sync $((201 + 296 + 32)) $((150 + 232 + 10)) click 1
expect_exit_code_zero "a click on Done"

start_xfwm4
start_program
wait_for 5 focus_is_in_window || fail "the window did not take the focus under xfwm4"
xdotool key alt+F4
expect_exit_code_zero "Alt+F4 under xfwm4"
kill "$wm"
