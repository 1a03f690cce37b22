#!/usr/bin/env bash
# The same texts under every locale (issue 17): a table of lengths through pellowind-convert --json
# under each of the tests' own locales (LOCPATH) gives the C locale's texts up to the decimal
# separator; then the real window, started under the same locale on Xvfb, shows the separator
# pellowind-convert prints there, and the metres of 1e-11 yards whole.
# Usage: locale_sweep_test.sh path/to/pellowind-convert path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/../window/x11_session.sh"
enter_x_session "$0" "$@"
convert=$1
program=$2
: "${LOCPATH:?needs the locales the tests make}"

# Each locale with the separator the C library's decimal point gives: en_ZA and fr_CH take '.'
# though Qt's own tables say ',', es_PE ',' though Qt says '.'; ps_AF's point (U+066B) is outside
# Windows-1252.
locales=(
    ps_AF.UTF-8:. tr_TR.UTF-8:, tr_TR.ISO-8859-9:, az_AZ.UTF-8:, en_ZA.UTF-8:. es_PE.UTF-8:,
    fr_CH.UTF-8:. de_DE.UTF-8:, hy_AM.ARMSCII-8:.
)

# Written with '.'; under a ',' locale every '.' becomes ','. Tiny and huge exponents, fractions,
# the vulgar half, unit words in upper and mixed case (the Turkish dotless i), errors.
lengths=(
    '1e-11 yd' '1E-11 YD' '2.5e17 m' '5.8e17 In' '1e300 cm' '1e-300 M' '1e3000000000 m'
    '1e-3000000000 m' '0.0001 yd' '123456789.123 cm' '16.1 Metres' '2 3/4 Yards' '3/8 CM'
    '1½ in' '1 ½ INCHES' '3 IN' '1 INCH' '4 Inches' '3 CENTIMETRES' '2 CentiMetres' '$7FFFFFFF/1 in'
    '1/0 yd' '2 x yd' '3 ft'
)

# Texts of the C locale's output with the separator made '.', and the input's '.' already so.
as_point() { sed 's/\([0-9]\),\([0-9]\)/\1.\2/g'; }

expected=$(printf '%s\n' "${lengths[@]}" | LC_ALL=C.UTF-8 "$convert" --json 2>/dev/null || true)
[ "$(printf '%s\n' "$expected" | wc -l)" -eq "${#lengths[@]}" ] || fail "C locale: $expected"

for entry in "${locales[@]}"; do
    locale=${entry%:*} separator=${entry##*:}
    charset=${locale#*.}
    # Each line in the locale's encoding; a line it cannot hold (½ in ARMSCII-8) becomes a
    # comment, which keeps the numbering, and is left out of the texts expected.
    input='' want=''
    for i in "${!lengths[@]}"; do
        line=${lengths[$i]}
        [ "$separator" = , ] && line=${line//./,}
        encoded=$(printf '%s\n' "$line" | iconv -f UTF-8 -t "$charset" 2>/dev/null) || {
            input+=$'#\n'
            continue
        }
        input+=$encoded$'\n'
        want+=$(sed -n "$((i + 1))p" <<<"$expected")$'\n'
    done
    got=$(printf '%s' "$input" | LC_ALL=$locale "$convert" --json 2>/dev/null | as_point || true)
    if [ "$got"$'\n' != "$want" ]; then
        diff <(printf '%s' "$want") <(printf '%s\n' "$got") || true
        fail "$locale: pellowind-convert's texts differ from the C locale's"
    fi
    echo "ok: $locale: $(wc -l <<<"$got") lengths as in the C locale"
done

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
