#!/usr/bin/env bash
# What a screen reader hears, through the bus a screen reader uses: the real program on Xvfb with
# a session bus of its own and the accessibility bus started on it, walked with pyatspi by
# atspi_walk.py (Debian's python3, where python3-pyatspi is installed).
# Usage: atspi_test.sh path/to/pellowind
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
enter_x_session "$0" "$@"
program=$1

/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
bus=$!
trap 'kill ${pid:-} "$bus" 2>/dev/null || true' EXIT
wait_for 10 dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress || fail "the accessibility bus did not start"

# Qt otherwise speaks on the bus only when the desktop says a screen reader is running.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
start_pellowind "$program"
wait_for_focus "$window" || fail "the converter did not take the focus"
/usr/bin/python3 "$(dirname "$0")/atspi_walk.py" "$window"
