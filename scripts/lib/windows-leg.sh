# The Windows leg of scripts/cross-test: build-cross-windows/ cross-built with Debian's mingw-w64,
# with the window against Qt for Windows (qt-windows.sh, built once into its cache), its programs
# run under wine in the build's own prefix through scripts/lib/wine-run, the window's Qt tests in
# prefixes of their own (tests/windows), then the zip and the installer made and tried there
# (windows-package.sh).

WINDOWS_BUILD=$PROJECT_ROOT/build-cross-windows
WINDOWS_PREFIX=$WINDOWS_BUILD/wine-prefix
# The POSIX thread model of mingw-w64 (std::thread and std::mutex, which GoogleTest needs), wine for
# 64-bit programs, GoogleTest's source, built with the cross compiler, and librsvg's rsvg-convert
# and Python for the programs' icon.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine wine64 googletest librsvg2-bin python3)

# windows_wine PROGRAM [ARGUMENT...]: PROGRAM under wine in the build's prefix.
windows_wine() {
    WINEPREFIX=$WINDOWS_PREFIX "$PROJECT_ROOT/scripts/lib/wine-run" "$@"
}

windows_stop_wine() {
    WINEPREFIX=$WINDOWS_PREFIX /usr/lib/wine/wineserver -k 2>/dev/null || true
}

# windows_build [CMAKE OPTION...]: configures (once) and builds build-cross-windows/.
windows_build() {
    build "$WINDOWS_BUILD" \
        -DCMAKE_TOOLCHAIN_FILE="$PROJECT_ROOT/cmake/toolchains/x86_64-w64-mingw32.cmake" \
        "-DCMAKE_CROSSCOMPILING_EMULATOR=env;WINEPREFIX=$WINDOWS_PREFIX;$PROJECT_ROOT/scripts/lib/wine-run" \
        "$@"
}

# windows_leg [LINES]: the whole leg; LINES for the comparison with the Linux build (200000).
windows_leg() {
    local lines=${1:-${PELLOWIND_WINDOWS_SWEEP_LINES:-200000}}
    ensure_packages "${WINDOWS_PACKAGES[@]}" "${QT_WINDOWS_PACKAGES[@]}" \
        "${WINDOWS_PACKAGE_PACKAGES[@]}"
    trap windows_stop_wine EXIT
    # The prefix and its services before anything runs there: the build runs the tests to list them.
    windows_wine --start
    # With the window: Qt for Windows, built once into its cache.
    windows_build_with_qt
    ctest --test-dir "$WINDOWS_BUILD" --output-on-failure --parallel "$(nproc)"
    # What a Windows user downloads, made and tried under wine, with an older installer of the same
    # tree to upgrade from.
    package_windows
    local older=$WINDOWS_BUILD/package/older-setup.exe
    make_windows_installer 0.0.1 "$WINDOWS_STAGE" "$older"
    PELLOWIND_WINE_TEMPLATE=$WINDOWS_BUILD/wine/template "$PROJECT_ROOT/tests/windows/package_test.sh" \
        "$WINDOWS_BUILD/Pellowind-$WINDOWS_VERSION-windows-x64.zip" "$older" \
        "$WINDOWS_BUILD/Pellowind-$WINDOWS_VERSION-windows-x64-setup.exe" "$WINDOWS_VERSION" 0.0.1
    # The same bytes as the Linux build: the Linux program from build/, brought up to date there
    # (configured first where build/ is new).
    local linux=$PROJECT_ROOT/build/cli/pellowind-convert
    [ -e "$PROJECT_ROOT/build/CMakeCache.txt" ] \
        || cmake -S "$PROJECT_ROOT" -B "$PROJECT_ROOT/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$PROJECT_ROOT/build" --parallel "$(nproc)" --target pellowind-convert backend_sweep \
        >/dev/null
    WINEPREFIX=$WINDOWS_PREFIX "$PROJECT_ROOT/scripts/compare-convert" "$linux" \
        "$PROJECT_ROOT/scripts/lib/wine-run $WINDOWS_BUILD/cli/pellowind-convert.exe" "$lines"
}

# The window, Qt for Windows and the downloads (scripts/package windows).
source "$PROJECT_ROOT/scripts/lib/windows-package.sh"
