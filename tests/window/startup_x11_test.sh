#!/usr/bin/env bash
# Start-up and shutdown of the real program on a real X server: the title, icon and place that
# an X client sees, and exit code 0 when the window is closed by Esc, by Done, and by the window
# manager (Alt+F4, as the close box and the system menu do).
# Usage: startup_x11_test.sh path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
enter_x_session "$0" "$@"
program=$1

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

# xwininfo_value WINDOW FIELD: one number of xwininfo's report, e.g. "Width".
xwininfo_value() {
    xwininfo -id "$1" | sed -n "s/^ *$2: *\(-\?[0-9]*\)\$/\1/p"
}

# Without a window manager the window stands exactly where the program put it: its frame (taken
# as 8 x 27 larger than the client area) centred on the screen, but never beyond its top left.
start_pellowind "$program"
width=$(xwininfo_value "$window" Width)
height=$(xwininfo_value "$window" Height)
read -r screen_width screen_height < <(xdotool getdisplaygeometry)
expected_x=$(((screen_width - width - 8) / 2))
expected_y=$(((screen_height - height - 27) / 2))
[ "$expected_x" -ge 0 ] || expected_x=0
[ "$expected_y" -ge 0 ] || expected_y=0
[ "$(xwininfo_value "$window" 'Absolute upper-left X')" = "$expected_x" ] \
    || fail "not centred horizontally: $(xwininfo -id "$window")"
[ "$(xwininfo_value "$window" 'Absolute upper-left Y')" = "$expected_y" ] \
    || fail "not centred vertically: $(xwininfo -id "$window")"
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (32 x 32)' || fail "no 32 x 32 icon"
echo "ok: caption, place ($expected_x, $expected_y for $width x $height) and icon"

wait_for_focus "$window" || fail "the window did not take the focus"
xdotool key Escape
expect_exit_code_zero "Esc"

# Done is four Tabs from FromYards, where the window opens with the focus; Space presses it.
start_pellowind "$program"
wait_for_focus "$window" || fail "the window did not take the focus"
xdotool key Tab Tab Tab Tab space
expect_exit_code_zero "Done, reached with Tab"

# The window manager offers to move, resize, minimise and close the window, but not to maximise.
start_xfwm4
start_pellowind "$program"
wait_for_focus "$window" || fail "the window did not take the focus under xfwm4"
actions=$(xprop -id "$window" _NET_WM_ALLOWED_ACTIONS)
for action in MOVE RESIZE MINIMIZE CLOSE; do
    grep -q "_NET_WM_ACTION_$action" <<<"$actions" || fail "xfwm4 does not allow $action: $actions"
done
grep -q _NET_WM_ACTION_MAXIMIZE <<<"$actions" && fail "xfwm4 allows maximising: $actions"
echo "ok: xfwm4 allows no maximising"
xdotool key alt+F4
expect_exit_code_zero "Alt+F4 under xfwm4"
kill "$wm"
