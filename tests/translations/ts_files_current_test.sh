#!/usr/bin/env bash
# The .ts sources hold exactly the texts of the window, the help, the engine's messages and the
# converter page as the code has them now (a new text missing from them, or one removed from the
# code, fails), lupdate reads every source without a parse error (it reports one and still
# succeeds, having dropped the rest of that file's texts), and lrelease finds nothing unfinished or
# untranslated in them.
# Usage: ts_files_current_test.sh SOURCE_DIR LUPDATE LRELEASE LUPDATE_ARGUMENTS...
# where LUPDATE_ARGUMENTS are the options and the folders and files (relative to SOURCE_DIR) of the
# update_translations target (translations/CMakeLists.txt).
set -euo pipefail
source_dir=$1
lupdate=$2
lrelease=$3
shift 3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for ts in "$source_dir"/translations/pellowind_*.ts; do
    name=$(basename "$ts")
    cp "$ts" "$work/$name"
    (cd "$source_dir" && "$lupdate" "$@" -ts "$work/$name") \
        >"$work/lupdate.log" 2>&1 || { cat "$work/lupdate.log"; exit 1; }
    if grep -q ': error: ' "$work/lupdate.log"; then
        echo "FAIL: lupdate could not read a source:"
        cat "$work/lupdate.log"
        exit 1
    fi
    if ! diff -u "$ts" "$work/$name" >"$work/diff"; then
        echo "FAIL: $name is not up to date with the code (cmake --build BUILD --target" \
            "update_translations, then translate):"
        cat "$work/diff"
        status=1
    fi
    "$lrelease" "$ts" -qm "$work/out.qm" >"$work/lrelease.log" 2>&1 \
        || { cat "$work/lrelease.log"; exit 1; }
    summary=$(grep -E 'Generated [0-9]+ translation' "$work/lrelease.log")
    if ! grep -q '(.* finished and 0 unfinished)' <<<"$summary" \
        || grep -qi 'untranslated' "$work/lrelease.log"; then
        echo "FAIL: $name: $(cat "$work/lrelease.log")"
        status=1
    else
        echo "ok: $name:$summary"
    fi
done
exit $status
