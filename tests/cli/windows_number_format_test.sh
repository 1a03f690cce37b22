#!/usr/bin/env bash
# Windows: with no --separator, LC_ALL, LC_NUMERIC or LANG, pellowind-convert takes the decimal
# separator from the user's number format (the registry's sDecimal, as the regional settings write
# it), and a locale variable, where one is set, comes before it. Run serially: it changes the
# prefix's setting for its own time and puts it back.
# Usage: windows_number_format_test.sh WINE_RUNNER... path/to/pellowind-convert.exe
set -euo pipefail
runner=("${@:1:$#-1}")
convert=${*: -1}
key='HKCU\Control Panel\International'
fail() {
    echo "FAIL: $*" >&2
    exit 1
}
set_decimal() { "${runner[@]}" reg add "$key" /v sDecimal /d "$1" /f >/dev/null; }
trap 'set_decimal .' EXIT

# check SEPARATOR [VARIABLE=VALUE...]: the program under the environment given, without the three
# locale variables otherwise, reads "2<SEP>5 yd" and writes its metres with SEPARATOR.
check() {
    local separator=$1 out
    shift
    out=$(env -u LC_ALL -u LC_NUMERIC -u LANG "$@" "${runner[@]}" "$convert" --json "2${separator}5" yd) \
        || fail "2${separator}5 yd under ${*:-no locale variable}: exit $?"
    [[ $out == *"\"metres\": \"2${separator}286009\""* ]] \
        || fail "2${separator}5 yd under ${*:-no locale variable}: $out"
}

set_decimal ,
check ,
check . LANG=C.UTF-8
check . LC_NUMERIC=en_US.UTF-8 LANG=de_DE.UTF-8
check , LC_ALL=de_DE.UTF-8
set_decimal .
check .
check , LANG=de_DE.UTF-8
echo "windows_number_format_test: passed"
