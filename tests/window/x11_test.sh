#!/usr/bin/env bash
# Runs a Qt Test program on a real X server twice: without a window manager, and under xfwm4.
# Whether the window is active again after a modal box, with the focus back in its control,
# depends on which of the two there is.
# Usage: x11_test.sh path/to/test-program [test arguments...]
set -euo pipefail
source "$(dirname "$0")/x11_session.sh"
enter_x_session "$0" "$@"

export QT_QPA_PLATFORM=xcb
echo "== without a window manager"
"$@"

echo "== under xfwm4"
start_xfwm4
trap 'kill "$wm"' EXIT
"$@"
