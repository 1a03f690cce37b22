#!/usr/bin/env bash
# Runs a Qt Test program built for Windows under wine, on Qt's Windows platform plugin, on an X
# server of its own with xfwm4 as the window manager. Qt Test writes to a file: a program without a
# console writes its log to the debugger channel, which nobody reads here.
# Usage: wine_qt_test.sh program.exe [test arguments...]
# The Unix environment reaches the Windows one but for QT_* variables: give them as WINEQT_*.
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
enter_x_session "$0" "$@"

program=$1
shift
start_xfwm4
start_wine
log=$WINEPREFIX/test-log.txt
status=0
wine "$program" -o "$(windows_path "$log"),txt" "$@" </dev/null >/dev/null 2>&1 || status=$?
cat "$log" 2>/dev/null || echo "FAIL: $(basename "$program") wrote no log (exit status $status)"
kill "$wm"
exit $status
