# Sourced by the Windows scripts: Qt for 64-bit Windows, cross-built with Debian's mingw-w64 from
# Debian's own qt6-base source package, of the version of the Qt the machine has, once, into a
# cache outside the clone. Debian packages no Qt for Windows.
#
# The cache: $PELLOWIND_QT_WINDOWS_CACHE (default
# ${XDG_CACHE_HOME:-$HOME/.cache}/pellowind-qt-windows) holds one folder per key, the key made of
# everything that shapes the build: the source version, the compiler's package version, CMake's
# version, the options below, the code of the function that builds it, and the toolchain file's
# text. A build runs in a temporary folder beside the others and is renamed to its key only
# when it is whole, so a folder with the key's name is always a finished build; a failed one leaves
# only its log (failed-KEY.log). Each folder holds
#   sources/  the source package exactly as fetched (.orig.tar.*, Debian's changes and .dsc), kept
#             for the licence bundle, since the archive drops old versions;
#   prefix/   the installed Qt: libraries, headers, plugins, CMake files;
#   build.log the configure and build output.

QT_WINDOWS_CACHE_ROOT=${PELLOWIND_QT_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pellowind-qt-windows}

# What the window and its tests need: Core, Gui, Widgets, Test, the Windows platform plugin and its
# accessibility bridge. OpenGL stays on: without it the Windows platform plugin does not compile in
# 6.4. The third-party libraries Qt needs are its bundled copies, built into it, so the program
# needs no DLL from elsewhere; everything the window does not use is off. Direct2D stays on: the
# Windows platform plugin takes DirectWrite's font database, which Qt Gui builds only with it.
QT_WINDOWS_OPTIONS=(
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DBUILD_SHARED_LIBS=ON
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_opengl=ON -DFEATURE_opengl_desktop=ON -DFEATURE_opengl_dynamic=OFF
    -DFEATURE_zstd=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF
    -DFEATURE_ico=OFF -DFEATURE_vulkan=OFF -DFEATURE_sessionmanager=OFF
    -DFEATURE_system_zlib=OFF -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF
    -DFEATURE_system_freetype=OFF -DFEATURE_system_png=OFF -DFEATURE_system_doubleconversion=OFF
    -DFEATURE_accessibility=ON
)

QT_WINDOWS_TOOLCHAIN=$PROJECT_ROOT/cmake/toolchains/x86_64-w64-mingw32.cmake

QT_WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix cmake ninja-build dpkg-dev qt6-base-dev
    qt6-base-dev-tools)

source "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh"

# The version of Debian's qt6-base source behind the machine's Qt, e.g. 6.4.2+dfsg-10.
qt_windows_source_version() { source_version_of libqt6core6; }

qt_windows_key() {
    local qt compiler cmake_version recipe
    qt=$(qt_windows_source_version)
    compiler=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
    cmake_version=$(cmake --version | head -n 1 | awk '{print $3}')
    # The recipe's code as bash reads it, so that a change to a comment builds nothing again.
    recipe=$({
        printf '%s\n' "${QT_WINDOWS_OPTIONS[*]}" "$cmake_version"
        declare -f build_qt_windows
        cat "$QT_WINDOWS_TOOLCHAIN"
    } | sha256sum | cut -c1-12)
    echo "qt-${qt#*:}_mingw-${compiler%%+*}_${recipe}"
}

# build_qt_windows [JOBS]: prints the prefix of Qt for Windows, building it first (with JOBS
# compile jobs, all cores by default) if the cache has no finished build for the current key.
build_qt_windows() {
    local jobs=${1:-$(nproc)} key dir tmp
    ensure_packages "${QT_WINDOWS_PACKAGES[@]}"
    key=$(qt_windows_key)
    dir="$QT_WINDOWS_CACHE_ROOT/$key"
    if [ -d "$dir/prefix" ]; then
        echo "$dir/prefix"
        return 0
    fi
    echo "Qt for Windows: building into $dir (once per version; some 40 CPU-minutes)" >&2
    mkdir -p "$QT_WINDOWS_CACHE_ROOT"
    tmp=$(mktemp -d "$QT_WINDOWS_CACHE_ROOT/building.$key.XXXXXX")
    fetch_debian_sources "$tmp/sources" "qt6-base=$(qt_windows_source_version)" >&2 || return 1
    local started=$SECONDS
    # The build runs at low priority: it is long, and the machine may be busy with other work.
    (
        renice -n 10 -p "$BASHPID" >/dev/null
        set -e
        mkdir -p "$tmp/work"
        cd "$tmp/work"
        dpkg-source -x "$tmp"/sources/qt6-base_*.dsc src
        cmake -S src -B build -G Ninja \
            -DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS_TOOLCHAIN" \
            -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$dir/prefix" \
            -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
            "${QT_WINDOWS_OPTIONS[@]}"
        cmake --build build --parallel "$jobs"
        # Installed for the place it will have, so that the paths written into Qt's files (for
        # qmake and pkg-config) are those of the finished cache, not of this folder.
        DESTDIR="$tmp/installed" cmake --install build
        mv -T "$tmp/installed$dir/prefix" "$tmp/prefix"
    ) >"$tmp/build.log" 2>&1 || {
        mv "$tmp/build.log" "$QT_WINDOWS_CACHE_ROOT/failed-$key.log"
        rm -rf "$tmp"
        echo "Qt for Windows: build failed: $QT_WINDOWS_CACHE_ROOT/failed-$key.log" >&2
        tail -n 20 "$QT_WINDOWS_CACHE_ROOT/failed-$key.log" >&2
        return 1
    }
    rm -rf "$tmp/work" "$tmp/installed"
    echo "Qt for Windows: built in $((SECONDS - started)) s with $jobs jobs" >>"$tmp/build.log"
    # Another run may have finished the same key meanwhile: then its build stands and this one goes.
    mv -T "$tmp" "$dir" 2>/dev/null || rm -rf "$tmp"
    echo "$dir/prefix"
}

# QT_WINDOWS_CMAKE_ARGS: set by qt_windows_configure_args PREFIX to the options that configure the
# project for 64-bit Windows with the window, against the Qt in PREFIX and the host's Qt tools.
qt_windows_configure_args() {
    QT_WINDOWS_CMAKE_ARGS=(-DCMAKE_TOOLCHAIN_FILE="$QT_WINDOWS_TOOLCHAIN"
        -DPELLOWIND_ENGINE_ONLY=OFF -DCMAKE_FIND_ROOT_PATH="$1"
        -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake)
}
