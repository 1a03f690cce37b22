# Sourced by the tests that run Windows programs with a window under wine. Each run has a wine
# prefix of its own, a copy of the build's made with hard links (a fraction of a second, next to no
# room), so that runs in parallel do not share wine's registry: wine rewrites the regional settings
# there whenever a program starts under another language than the last. Its X server is its own
# too (x11_session.sh).
#
# Set before sourcing: PELLOWIND_WINE_TEMPLATE, the build's prefix (made here once if missing),
# and for programs of the build tree PELLOWIND_QT_BIN, the folder of Qt's DLLs (the build tree has
# none beside its programs).

source "$(dirname "${BASH_SOURCE[0]}")/../window/x11_session.sh"

# windows_path PATH: the Windows name of a Unix path through wine's drive Z:.
windows_path() {
    local path
    path=$(realpath -m "$1")
    echo "Z:${path//\//\\}"
}

# make_wine_template: the build's prefix, made once; runs that start together wait for the first.
make_wine_template() {
    mkdir -p "$(dirname "$PELLOWIND_WINE_TEMPLATE")"
    (
        flock 9
        [ -e "$PELLOWIND_WINE_TEMPLATE/system.reg" ] && exit 0
        rm -rf "$PELLOWIND_WINE_TEMPLATE.new"
        WINEPREFIX="$PELLOWIND_WINE_TEMPLATE.new" wineboot -i </dev/null >/dev/null 2>&1
        WINEPREFIX="$PELLOWIND_WINE_TEMPLATE.new" wineserver -w
        mv "$PELLOWIND_WINE_TEMPLATE.new" "$PELLOWIND_WINE_TEMPLATE"
    ) 9>"$PELLOWIND_WINE_TEMPLATE.lock"
}

# start_wine: a prefix of this run's own, its server and background services started with their
# input and output on /dev/null (they would otherwise hold the test's pipes open until they end).
# Sets WINEPREFIX, WINEPATH and WINEDEBUG; stop_wine (on exit) ends it all and removes the prefix.
start_wine() {
    make_wine_template
    WINEPREFIX=$(mktemp -d "$(dirname "$PELLOWIND_WINE_TEMPLATE")/run-prefix.XXXXXX")
    export WINEPREFIX
    cp -al "$PELLOWIND_WINE_TEMPLATE/." "$WINEPREFIX/"
    export WINEDEBUG=-all
    if [ -n "${PELLOWIND_QT_BIN:-}" ]; then
        WINEPATH=$(windows_path "$PELLOWIND_QT_BIN")
        export WINEPATH
    fi
    trap stop_wine EXIT
    wineserver -p </dev/null >/dev/null 2>&1
    wine wineboot </dev/null >/dev/null 2>&1
}

stop_wine() {
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w >/dev/null 2>&1 || true
    rm -rf "$WINEPREFIX"
}
