# Sourced by windows-leg.sh: the Windows downloads, made from build-cross-windows/:
#   Pellowind-VERSION-windows-x64.zip        the folder that runs where it is unpacked
#   Pellowind-VERSION-windows-x64-setup.exe  the installer of the same folder, for the user alone
#   Pellowind-VERSION-windows-x64-sources.tar  Qt's source package as built and ours, which the
#                                            LGPL asks to be offered beside the programs

source "$PROJECT_ROOT/scripts/lib/qt-windows.sh"

# The installer, the zip, and what the window's tests under wine drive and read it with.
WINDOWS_PACKAGE_PACKAGES=(nsis zip unzip imagemagick xdotool xclip xvfb xauth xfwm4 dbus-daemon)

# windows_build_with_qt: Qt for Windows (cached), then the project with the window against it in
# build-cross-windows/ (windows-leg.sh). Sets QT_WINDOWS_PREFIX.
windows_build_with_qt() {
    QT_WINDOWS_PREFIX=$(build_qt_windows)
    qt_windows_configure_args "$QT_WINDOWS_PREFIX"
    # CMake keeps the folders it found Qt's packages in: configured against another Qt (an older
    # key), the build starts its configuration afresh rather than keep building against that one.
    local cache=$WINDOWS_BUILD/CMakeCache.txt
    if [ -e "$cache" ] && grep -q '^Qt6_DIR:' "$cache" \
        && ! grep -q "^Qt6_DIR:PATH=$QT_WINDOWS_PREFIX/" "$cache"; then
        rm -f "$cache"
    fi
    windows_build "${QT_WINDOWS_CMAKE_ARGS[@]}"
}

# stage_windows DIR: the folder a Windows user gets, in DIR: cmake --install's layout, stripped,
# with the licences beside the programs.
stage_windows() {
    local dir=$1 sources file
    rm -rf "$dir"
    cmake --install "$WINDOWS_BUILD" --prefix "$dir" >/dev/null
    # strip writes a PE file's time stamp anew, from SOURCE_DATE_EPOCH where it is set: the last
    # commit's time, so the same files give the same bytes.
    SOURCE_DATE_EPOCH=$(git -C "$PROJECT_ROOT" log -1 --format=%ct 2>/dev/null || echo 0) \
        find "$dir" \( -name '*.exe' -o -name '*.dll' \) -exec x86_64-w64-mingw32-strip {} +
    mkdir -p "$dir/licences/texts" "$dir/licences/qt-3rdparty" "$dir/licences/qt-licences"
    cp "$PROJECT_ROOT"/packaging/windows/licences/*.txt "$dir/licences/"
    cp /usr/share/common-licenses/LGPL-3 "$dir/licences/texts/LGPL-3.txt"
    cp /usr/share/common-licenses/GPL-3 "$dir/licences/texts/GPL-3.txt"
    cp /usr/share/doc/gcc-mingw-w64-base/copyright "$dir/licences/texts/gcc-mingw-w64-copyright.txt"
    cp /usr/share/doc/mingw-w64-common/copyright "$dir/licences/texts/mingw-w64-copyright.txt"
    cp "$PROJECT_ROOT/LICENSE" "$dir/licences/LICENSE.txt"
    # Qt's notices as its source has them: its licences, and each third-party part's.
    sources=$(dirname "$QT_WINDOWS_PREFIX")/sources
    local unpacked
    unpacked=$(mktemp -d)
    tar -xJf "$sources"/qt6-base_*.orig.tar.xz -C "$unpacked" --wildcards \
        '*/LICENSES/*' '*/src/3rdparty/*/qt_attribution.json' '*/src/3rdparty/*/LICENSE*' \
        '*/src/3rdparty/*/LICENCE*' '*/src/3rdparty/*/COPYING*'
    cp "$unpacked"/*/LICENSES/* "$dir/licences/qt-licences/"
    for file in "$unpacked"/*/src/3rdparty/*/; do
        mkdir -p "$dir/licences/qt-3rdparty/$(basename "$file")"
        cp "$file"/* "$dir/licences/qt-3rdparty/$(basename "$file")/" 2>/dev/null || true
    done
    rm -rf "$unpacked"
    # Windows' own line ends in the texts a user opens with Notepad.
    find "$dir/licences" -name '*.txt' -exec sed -i 's/\r\?$/\r/' {} +
}

# make_windows_installer VERSION STAGE SETUP: the installer of the folder STAGE, as VERSION.
make_windows_installer() {
    makensis -V2 -DVERSION="$1" -DSTAGE="$2" -DOUTFILE="$3" \
        -DICON="$WINDOWS_BUILD/windows/pellowind.ico" -DSIZE_KB="$(du -sk "$2" | cut -f1)" \
        "$PROJECT_ROOT/packaging/windows/pellowind.nsi" >/dev/null
}

# package_windows: the zip, the installer and the sources beside them in build-cross-windows/,
# built first; sets WINDOWS_STAGE (the folder they hold) and WINDOWS_VERSION.
package_windows() {
    ensure_packages "${WINDOWS_PACKAGES[@]}" "${QT_WINDOWS_PACKAGES[@]}" \
        "${WINDOWS_PACKAGE_PACKAGES[@]}"
    windows_build_with_qt
    local version base stage
    version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$WINDOWS_BUILD/CMakeCache.txt")
    base=Pellowind-$version-windows-x64
    stage=$WINDOWS_BUILD/package/$base
    stage_windows "$stage"
    # The same bytes from the same tree: no dates but the last commit's, no extra attributes.
    local stamp
    stamp=$(git -C "$PROJECT_ROOT" log -1 --format=%cI 2>/dev/null || echo 2026-01-01T00:00:00Z)
    find "$stage" -exec touch -h -d "$stamp" {} +
    rm -f "$WINDOWS_BUILD/$base.zip"
    (cd "$WINDOWS_BUILD/package" && find "$base" | LC_ALL=C sort | zip -X -q -9 "$WINDOWS_BUILD/$base.zip" -@)
    local setup=$WINDOWS_BUILD/$base-setup.exe
    make_windows_installer "$version" "$stage" "$setup"
    # The sources the LGPL asks for: Qt's source package as fetched, and ours as committed, with
    # what the tree had uncommitted.
    local sources_dir=$WINDOWS_BUILD/package/sources
    rm -rf "$sources_dir"
    mkdir -p "$sources_dir/qt6-base"
    cp "$(dirname "$QT_WINDOWS_PREFIX")"/sources/* "$sources_dir/qt6-base/"
    git -C "$PROJECT_ROOT" archive --format=tar.gz --prefix=pellowind/ -o "$sources_dir/pellowind.tar.gz" HEAD
    git -C "$PROJECT_ROOT" rev-parse HEAD >"$sources_dir/COMMIT"
    git -C "$PROJECT_ROOT" diff HEAD >"$sources_dir/uncommitted.diff"
    tar -cf "$WINDOWS_BUILD/$base-sources.tar" -C "$sources_dir" .
    WINDOWS_STAGE=$stage WINDOWS_VERSION=$version
    ls -l "$WINDOWS_BUILD/$base.zip" "$setup" "$WINDOWS_BUILD/$base-sources.tar"
}
