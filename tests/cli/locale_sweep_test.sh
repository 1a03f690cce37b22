#!/usr/bin/env bash
# The window and pellowind-convert under every locale: the real window, started under each of the
# tests' own locales (LOCPATH) on Xvfb, shows the separator pellowind-convert prints there, and the
# metres of 1e-11 yards whole (convert_locale_sweep_test.sh checks pellowind-convert's texts
# under the same locales against the C locale's, in every build).
# Usage: locale_sweep_test.sh path/to/pellowind-convert path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/../window/x11_session.sh"
enter_x_session "$0" "$@"
convert=$1
program=$2
: "${LOCPATH:?needs the locales the tests make}"

source "$(dirname "$0")/sweep_locales.sh"

# The window's Metres box after 1e-11 in Yards, copied through the clipboard: Tab from Yards
# passes Inches and selects the whole of Metres (the rounded-up boxes take no Tab).
window_metres() {
    start_pellowind env LC_ALL="$1" "$program"
    wait_for_focus "$window" || fail "$1: the window did not get the focus"
    xdotool type --delay 20 '1e-11'
    xdotool key Return
    sleep 0.3
    xdotool key --delay 100 Tab Tab ctrl+c
    sleep 0.3
    xclip -o -selection clipboard -t UTF8_STRING
    xdotool key Escape
    wait "$pid" || true
}

for entry in "${locales[@]}"; do
    locale=${entry%:*} separator=${entry##*:}
    convert_metres=$(LC_ALL=$locale "$convert" --json 1e-11 yd \
        | sed -n 's/.*"exact": {[^}]*"metres": "\([^"]*\)".*/\1/p')
    [ "$convert_metres" = "9${separator}144036E-12" ] \
        || fail "$locale: pellowind-convert gives metres $convert_metres"
    shown=$(window_metres "$locale")
    [ "$shown" = "$convert_metres" ] \
        || fail "$locale: the window shows metres '$shown', pellowind-convert '$convert_metres'"
    echo "ok: $locale: the window and pellowind-convert both show $shown"
done
