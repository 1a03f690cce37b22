#!/usr/bin/env bash
# pellowind.exe under wine driven with real keys (xdotool, through the X server and wine's keyboard
# driver, as a user types): "2 3/4" and Enter in FromYards fill the other seven boxes; an
# unreadable entry shows its error box, after which the whole entry is selected for the
# correction; F1 and the Help button open the help window; Esc closes the window. The boxes are
# read as a user copies them, with Ctrl+C, from the clipboard wine shares with X; the read-only
# boxes are clicked into, found on the screen by their grey.
# Usage: keys_test.sh path/to/pellowind.exe
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
enter_x_session "$0" "$@"

program=$1
start_xfwm4
start_wine
cd "$(dirname "$program")"
wine "$program" </dev/null >/dev/null 2>&1 &
pid=$!
window=$(visible_window '^Pellowind$') || fail "no window named Pellowind appeared"
# The window manager gives a new window the focus; on a busy machine it may have gone by the time
# the window is there, so the window is activated as a click on it would.
focused() {
    wait_for_focus "$window" && return 0
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_for_focus "$window"
}
focused || fail "the window did not get the focus"

# other_window TITLE: a visible window other than the converter whose title matches TITLE, once
# one has appeared (10 seconds at most).
other_window() {
    local found tries=100
    until found=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | grep -vx "$window" | head -n 1) \
        && [ -n "$found" ]; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
    echo "$found"
}

# copied KEYS...: what the clipboard holds after the keys (Ctrl+C among them).
copied() {
    printf '' | xclip -selection clipboard
    xdotool key --delay 50 "$@"
    local text tries=50
    until text=$(xclip -o -selection clipboard 2>/dev/null) && [ -n "$text" ]; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || break
        sleep 0.1
    done
    printf '%s' "$text"
}

# The centres of the four grey read-only boxes, top to bottom, in the window's pixels.
grey_boxes() {
    import -window "$window" -depth 8 ppm:- | python3 -c '
import sys
data = sys.stdin.buffer.read()
fields, pos = [], 0
while len(fields) < 4:
    while data[pos:pos + 1].isspace(): pos += 1
    end = pos
    while not data[end:end + 1].isspace(): end += 1
    fields.append(data[pos:end]); pos = end
width, height = int(fields[1]), int(fields[2])
pixels = data[pos + 1:]
grey = bytes((0xE0, 0xE0, 0xE0))
rows = []
for row in range(height):
    line = pixels[row * width * 3:(row + 1) * width * 3]
    runs = [i for i in range(width) if line[i * 3:i * 3 + 3] == grey]
    if len(runs) > 40: rows.append((row, runs[0], runs[-1]))
boxes, last = [], -2
for row, left, right in rows:
    if row != last + 1: boxes.append([row, row, left, right])
    boxes[-1][1] = row; last = row
for top, bottom, left, right in boxes:
    if bottom - top < 8: continue
    print((left + right) // 2, (top + bottom) // 2)
'
}

echo "== 2 3/4 and Enter in FromYards"
xdotool type --delay 50 "2 3/4"
xdotool key Return
sleep 0.5
declare -a shown
shown[0]=$(copied ctrl+a ctrl+c)
for i in 1 2 3; do
    shown[$i]=$(copied Tab ctrl+c)
done
mapfile -t centres < <(grey_boxes)
[ ${#centres[@]} -eq 4 ] || fail "found ${#centres[@]} grey boxes, not 4"
for i in 0 1 2 3; do
    read -r cx cy <<<"${centres[$i]}"
    xdotool mousemove --window "$window" "$cx" "$cy" click 1
    shown[$((i + 4))]=$(copied ctrl+a ctrl+c)
done
# As the engine writes them: a whole number of inches keeps the space before its (empty) eighths.
expected=("2 3/4" "99" "2.5146099" "251.46099" "2 3/4" "99 " "2.6" "251.5")
for i in "${!expected[@]}"; do
    [ "${shown[$i]}" = "${expected[$i]}" ] || fail "box $i shows '${shown[$i]}', not '${expected[$i]}'"
done
echo "the eight boxes: ${shown[*]}"

echo "== an unreadable entry and its error box"
# Back from Roundedcm to FromYards, whose text Shift+Tab selects whole.
xdotool key --delay 50 shift+Tab shift+Tab shift+Tab shift+Tab
xdotool type --delay 50 "2 3/"
xdotool key Return
error=$(other_window '^Pellowind$') || fail "no error box appeared"
message=$(copied ctrl+c)
grep -q "Error in FromYards box." <<<"$message" || fail "the error box says: $message"
xdotool key Return
wait_for 5 bash -c "! xdotool search --onlyvisible --name '^Pellowind$' | grep -qx $error" \
    || fail "the error box stayed"
focused || fail "the converter did not get the focus back after the error box"
sleep 0.5
# The whole entry is selected: what is typed now replaces it.
xdotool type --delay 50 "1"
xdotool key Return
sleep 0.5
[ "$(copied Tab ctrl+c)" = "36" ] || fail "the correction did not replace the entry"

echo "== F1 and the Help button"
xdotool key F1
help=$(other_window ' - Pellowind$') || fail "F1 opened no help window"
xdotool key Escape
wait_for 5 bash -c "! xdotool search --onlyvisible --name Pellowind | grep -qx $help" \
    || fail "Esc did not close the help window"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
focused || fail "the converter did not get the focus back"
# From FromInches: Tab to FromMetres, FromCentimetres, Done, Help; Space presses it.
xdotool key --delay 50 Tab Tab Tab Tab space
help=$(other_window ' - Pellowind$') || fail "the Help button opened no help window"
xdotool key Escape
wait_for 5 bash -c "! xdotool search --onlyvisible --name Pellowind | grep -qx $help" \
    || fail "Esc did not close the help window"

echo "== Esc"
xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
focused || fail "the converter did not get the focus back"
xdotool key Escape
timeout 20 tail --pid="$pid" -f /dev/null || fail "Esc did not end the program"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
kill "$wm"
echo "keys test: passed"
