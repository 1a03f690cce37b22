#!/usr/bin/env bash
# Runs Qt Test programs once more on a real Wayland compositor (mutter, see wayland_session.sh),
# each case as it runs elsewhere. Any failed case, or any warning of Qt's platform layer on
# standard error, fails the run.
# Usage: wayland_test.sh path/to/test-program...
set -euo pipefail
source "$(dirname "$0")/wayland_session.sh"
enter_wayland_session "$0" "$@"

# Under AddressSanitizer, without Qt's EGL buffer integration (the widgets draw into shared memory
# either way): Mesa's software driver, which that integration loads, keeps a block it never frees,
# and the driver is unloaded before LeakSanitizer looks, too late for a suppression to name it.
[ -z "${ASAN_OPTIONS:-}" ] || export QT_WAYLAND_CLIENT_BUFFER_INTEGRATION=none

start_mutter
trap stop_mutter EXIT
for program; do
    echo "== $(basename "$program") on Wayland"
    (cd "$(dirname "$program")" && on_wayland "$program")
done
