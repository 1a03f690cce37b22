#!/usr/bin/env bash
# Where the help window goes on Wayland, where the compositor places windows and the program
# cannot: the real program under mutter (see wayland_session.sh), photographed. Each entry box
# gets a row of 8s; the dark pixels of those texts must be unchanged on the screen
# after F1 opened the help window, so no part of an entry box is under it. With
# PELLOWIND_SCREENSHOT_DIR set, the screen with both windows is saved there as help-wayland.png.
# Usage: help_wayland_test.sh path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/../window/wayland_session.sh"
enter_wayland_session "$0" "$@"
program=$1
shots=$(mktemp -d)

start_mutter
trap 'kill ${pid:-} 2>/dev/null || true; stop_mutter; rm -rf "$shots"' EXIT
on_wayland "$program" &
pid=$!
xdotool windowfocus --sync "$mutter_window"

# shot NAME: mutter's screen as NAME.png.
shot() { import -window "$mutter_window" "$shots/$1.png"; }
# count_white IMAGE: how many pixels of IMAGE.png are white (the others being black).
count_white() { convert "$shots/$1.png" -colorspace gray -precision 12 -format '%[fx:round(mean*w*h)]' info:; }
# changed A B OUT: how many pixels differ between A.png and B.png; white in OUT.png where they do.
changed() {
    compare "$shots/$1.png" "$shots/$2.png" -compose src -highlight-color white \
        -lowlight-color black "$shots/$3.png" 2>/dev/null || true
    count_white "$3"
}
# wait_for_change BASE PIXELS: waits (20 seconds at most) until more than PIXELS pixels of the
# screen differ from BASE.png, and keeps that screen as BASE-after.png.
wait_for_change() {
    local deadline=$((SECONDS + 20))
    while [ $SECONDS -lt $deadline ]; do
        shot "$1-after"
        [ "$(changed "$1" "$1-after" "$1-change")" -gt "$2" ] && return 0
        sleep 0.2
    done
    return 1
}

shot desktop
wait_for_change desktop 10000 || fail "the converter did not appear"
sleep 1 # the first frames settle
shot empty
# Short enough to show whole: a text scrolled to the caret in the focused box would be shown from
# its start once the converter loses the activation.
row=8888888888888888
for key in Tab Tab Tab; do
    xdotool type --delay 10 "$row"
    xdotool key "$key"
done
xdotool type --delay 10 "$row"
sleep 0.5
shot typed
changed empty typed typing >/dev/null
# The glyphs typed: the pixels typing changed that are now dark. The focus frame of the box typed in
# last changes too, but is not dark, and fades when the converter loses the activation.
convert "$shots/typed.png" -colorspace gray -threshold 20% -negate "$shots/dark.png"
convert "$shots/typing.png" "$shots/dark.png" -compose multiply -composite "$shots/texts.png"
texts=$(count_white texts)
[ "$texts" -gt 400 ] || fail "typing showed only $texts dark pixels"

xdotool key F1
wait_for_change typed 100000 || fail "F1 showed no help window"
sleep 1
shot help
[ -n "${PELLOWIND_SCREENSHOT_DIR:-}" ] && cp "$shots/help.png" "$PELLOWIND_SCREENSHOT_DIR/help-wayland.png"
changed typed help helped >/dev/null
convert "$shots/texts.png" "$shots/helped.png" -compose multiply -composite "$shots/covered.png"
covered=$(count_white covered)
# The caret, which leaves with the activation, may take a few.
echo "entry box texts: $texts pixels, of them changed by the help window: $covered"
[ "$covered" -le $((texts / 50)) ] || fail "the help window covers an entry box"
echo "ok: the help window leaves every entry box in sight"
