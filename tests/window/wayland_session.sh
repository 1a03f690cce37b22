# Sourced by the tests that run on a real Wayland compositor: GNOME's mutter, nested in an Xvfb of
# its own (its X window is the screen), so that windows get the keyboard focus and the screen can
# be photographed from X. Builds on x11_session.sh.
source "$(dirname "${BASH_SOURCE[0]}")/x11_session.sh"

# enter_wayland_session "$0" "$@": re-runs the calling script inside its own Xvfb and session bus
# (mutter wants one), once; the Xvfb is 1280 x 1024, mutter's screen 1280 x 800 in its top left.
enter_wayland_session() {
    export PELLOWIND_TEST_SCREEN=1280x1024
    enter_x_session "$@"
}

# start_mutter: starts mutter as a Wayland compositor with a private runtime folder, sets
# `compositor` (its process id) and `mutter_window` (its X window), and exports WAYLAND_DISPLAY.
start_mutter() {
    XDG_RUNTIME_DIR=$(mktemp -d)
    export XDG_RUNTIME_DIR
    chmod 0700 "$XDG_RUNTIME_DIR"
    MUTTER_DEBUG_DUMMY_MODE_SPECS=1280x800 mutter --nested --wayland --no-x11 \
        --wayland-display=pellowind-test >"$XDG_RUNTIME_DIR/mutter.log" 2>&1 &
    compositor=$!
    wait_for 20 test -S "$XDG_RUNTIME_DIR/pellowind-test" || fail "mutter did not start"
    export WAYLAND_DISPLAY=pellowind-test
    mutter_window=$(xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-f]*\) "mutter".*/\1/p' | head -n 1)
    [ -n "$mutter_window" ] || fail "mutter's window is not on the X display"
}

stop_mutter() {
    kill "$compositor" 2>/dev/null || true
    wait "$compositor" 2>/dev/null || true
    rm -rf "$XDG_RUNTIME_DIR"
}

# on_wayland COMMAND...: runs COMMAND as a Wayland client, the way a Wayland session starts a
# program: no X display to fall back on and no platform named, so Qt takes its Wayland plugin by
# itself. Fails when COMMAND fails or when Qt's platform layer warns ("qt.qpa...") on standard
# error, which is shown either way.
on_wayland() {
    local errors status=0
    errors=$(mktemp)
    env -u DISPLAY -u QT_QPA_PLATFORM "$@" 2>"$errors" || status=$?
    cat "$errors" >&2
    if grep -q 'qt\.qpa' "$errors"; then
        echo "FAIL: Qt's platform layer warned on Wayland:"
        grep 'qt\.qpa' "$errors"
        status=1
    fi
    rm -f "$errors"
    return $status
}
