#!/usr/bin/env bash
# The same texts under every locale: a table of lengths through pellowind-convert --json under each
# of the tests' own locales (LOCPATH) gives the C locale's texts up to the decimal separator.
# locale_sweep_test.sh checks the window against it under the same locales.
# Usage: convert_locale_sweep_test.sh [EMULATOR...] path/to/pellowind-convert
set -euo pipefail
convert=("$@")
: "${LOCPATH:?needs the locales the tests make}"
fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/sweep_locales.sh"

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

expected=$(printf '%s\n' "${lengths[@]}" | LC_ALL=C.UTF-8 "${convert[@]}" --json 2>/dev/null || true)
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
    got=$(printf '%s' "$input" | LC_ALL=$locale "${convert[@]}" --json 2>/dev/null | as_point || true)
    if [ "$got"$'\n' != "$want" ]; then
        diff <(printf '%s' "$want") <(printf '%s\n' "$got") || true
        fail "$locale: pellowind-convert's texts differ from the C locale's"
    fi
    # The metres of 1e-11 yards whole, with the locale's separator.
    metres=$(LC_ALL=$locale "${convert[@]}" --json 1e-11 yd \
        | sed -n 's/.*"exact": {[^}]*"metres": "\([^"]*\)".*/\1/p')
    [ "$metres" = "9${separator}144036E-12" ] || fail "$locale: metres $metres"
    echo "ok: $locale: $(wc -l <<<"$got") lengths as in the C locale"
done
