#!/usr/bin/env bash
# The help window opens beside the converter under a real window manager (xfwm4), at three screen
# sizes: F1 in the real program, then the frames of both windows as X reports them. Where the
# screen has room for both they must not meet; on 1024 x 768 it has not, and the help window may
# cover no more than a strip at one side of the converter, a quarter of its width.
# With PELLOWIND_SCREENSHOT_DIR set, each screen is saved there as help-WIDTHxHEIGHT.png
# (needs ImageMagick's import).
# Usage: help_beside_x11_test.sh path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/../window/x11_session.sh"

if [ -z "${PELLOWIND_TEST_SCREEN:-}" ]; then
    for screen in 1024x768 1280x1024 1920x1080; do
        PELLOWIND_TEST_SCREEN=$screen "$0" "$@"
    done
    exit 0
fi
enter_x_session "$0" "$@"
program=$1

# frame WINDOW: "left top right bottom" of the window's frame, edges included: the client area
# as xwininfo reports it, widened by the frame extents the window manager sets.
frame() {
    local info x y width height extents left right top bottom
    info=$(xwininfo -id "$1")
    x=$(sed -n 's/^ *Absolute upper-left X: *//p' <<<"$info")
    y=$(sed -n 's/^ *Absolute upper-left Y: *//p' <<<"$info")
    width=$(sed -n 's/^ *Width: *//p' <<<"$info")
    height=$(sed -n 's/^ *Height: *//p' <<<"$info")
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | tr -d ',')
    read -r left right top bottom <<<"${extents:-0 0 0 0}"
    echo "$((x - left)) $((y - top)) $((x + width + right - 1)) $((y + height + bottom - 1))"
}

start_xfwm4
trap 'kill "$pid" "$wm" 2>/dev/null || true' EXIT
start_pellowind "$program"
converter=$window
wait_for_focus "$converter" || fail "the converter did not take the focus"
xdotool key F1
help=$(visible_window '^The converter window$') \
    || fail "F1 showed no help window"
sleep 0.5 # the window manager's frame settles
read -r cl ct cr cb < <(frame "$converter")
read -r hl ht hr hb < <(frame "$help")
read -r sw sh < <(xdotool getdisplaygeometry)
if [ -n "${PELLOWIND_SCREENSHOT_DIR:-}" ]; then
    import -window root "$PELLOWIND_SCREENSHOT_DIR/help-$PELLOWIND_TEST_SCREEN.png"
fi
where="converter $cl,$ct-$cr,$cb, help $hl,$ht-$hr,$hb on $sw x $sh"

[ "$hl" -ge 0 ] && [ "$ht" -ge 0 ] && [ "$hr" -lt "$sw" ] && [ "$hb" -lt "$sh" ] \
    || fail "help window beyond the screen: $where"
if [ "$PELLOWIND_TEST_SCREEN" = 1024x768 ]; then
    covered=$((${hr} < ${cr} ? ${hr} - ${cl} + 1 : ${cr} - ${hl} + 1))
    [ "$covered" -le $(((cr - cl + 1) / 4)) ] || fail "help window covers $covered px: $where"
else
    [ "$hl" -gt "$cr" ] || [ "$hr" -lt "$cl" ] || [ "$ht" -gt "$cb" ] || [ "$hb" -lt "$ct" ] \
        || fail "help window over the converter: $where"
fi
echo "ok: $where"
