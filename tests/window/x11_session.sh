# Sourced by the tests that need a real X server.

fail() {
    echo "FAIL: $*"
    exit 1
}

# wait_for SECONDS COMMAND...: retries COMMAND every tenth of a second.
wait_for() {
    local tries=$(($1 * 10))
    shift
    until "$@" >/dev/null 2>&1; do
        tries=$((tries - 1))
        [ $tries -gt 0 ] || return 1
        sleep 0.1
    done
}

# visible_window TITLE: the first visible window whose title matches the regular expression TITLE,
# once it has appeared; fails when none does within 30 seconds (a program under wine beside other
# tests on a busy machine can take ten).
visible_window() {
    timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1
}

# start_pellowind COMMAND...: starts the program and sets `pid` and `window` (its top-level X
# window).
start_pellowind() {
    "$@" 2>/dev/null &
    pid=$!
    window=$(visible_window '^Pellowind$') || fail "no window named Pellowind appeared"
}

# wait_for_focus WINDOW: waits until WINDOW has the keyboard focus (20 seconds at most).
wait_for_focus() {
    wait_for 20 bash -c "[ \"\$(xdotool getwindowfocus)\" = $1 ]"
}

# enter_x_session "$0" "$@": re-runs the calling script inside its own Xvfb and session bus (the
# bus for xfwm4's settings), once; the screen is 800 x 600 unless PELLOWIND_TEST_SCREEN says
# otherwise ("1280x1024"). -noreset: the server would otherwise reset, refusing connections for a
# moment, whenever its last client goes, as it does between runs.
enter_x_session() {
    if [ -z "${PELLOWIND_TEST_INSIDE_X:-}" ]; then
        export PELLOWIND_TEST_INSIDE_X=1
        exec xvfb-run -a -s "-screen 0 ${PELLOWIND_TEST_SCREEN:-800x600}x24 -nolisten tcp -noreset" \
            dbus-run-session -- "$@"
    fi
}

# start_xfwm4: starts xfwm4 as the window manager, sets `wm` to its process id and waits until it
# manages the screen (30 seconds at most: on a busy machine it can take ten).
start_xfwm4() {
    local tries=300
    xfwm4 --compositor=off >/dev/null 2>&1 &
    wm=$!
    until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
        tries=$((tries - 1))
        if [ $tries -eq 0 ]; then
            echo "FAIL: xfwm4 did not start"
            exit 1
        fi
        sleep 0.1
    done
}
