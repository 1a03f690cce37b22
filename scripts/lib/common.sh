# Shared by the scripts in scripts/: the Debian packages the project needs, installed only when
# missing, and the configure-and-build step.

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Build: compiler, CMake, Qt 6 Widgets with uic/moc, Qt's translation tools (lupdate, lrelease and
# their CMake functions) and Qt's own translations, GoogleTest, Google Benchmark, Xlib for the
# start-up timer of scripts/startup-bench, MPFR for the portable backend of the extended type.
# Tests: the fonts Qt falls back to, and Xvfb for the tests that need a real X server, with
# xdotool and x11-utils to drive and inspect the program there, xclip to read what it copies, and
# xfwm4 (on a session bus) as a real window manager.
# The screen-reader test: the accessibility bus and pyatspi to read the program through it.
# The Wayland tests: Qt's Wayland plugin, mutter as the compositor, ImageMagick for its screen.
# Packaging: dpkg-shlibdeps for the package's dependencies, the validators of the desktop entry
# and the AppStream data, and Debian's package checker.
# pellowind-convert's tests: the locale sources they build a German locale from.
# Fuzzing: clang with libFuzzer and its sanitizer runtimes.
# Formatting: the clang-format that scripts/check-format holds the tree to.
PACKAGES=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgtest-dev libgmock-dev libbenchmark-dev libmpfr-dev
    fonts-dejavu-core xvfb xauth
    xdotool x11-utils xclip xfwm4 dbus-daemon
    libx11-dev
    at-spi2-core python3-pyatspi
    qt6-wayland mutter imagemagick
    dpkg-dev file desktop-file-utils appstream lintian
    locales
    clang-14 libclang-rt-14-dev
    clang-format-14
)

ensure_packages() {
    local missing=() p
    for p in "${PACKAGES[@]}" "$@"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# ensure_architecture ARCH: lets dpkg install packages built for ARCH beside the machine's own
# (multiarch), once; the package lists are fetched again so ARCH's packages can be found.
ensure_architecture() {
    local arch=$1
    [ "$arch" = "$(dpkg --print-architecture)" ] && return 0
    dpkg --print-foreign-architectures | grep -qx "$arch" && return 0
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    echo "Adding architecture $arch"
    "${sudo[@]}" dpkg --add-architecture "$arch"
    "${sudo[@]}" apt-get update -qq
}

# configure_build DIR [cmake options...]: DIR configured with the options given and every other
# option of the project at its default. The project's options that a folder keeps from an earlier
# configure are dropped first, so that a stale folder (a build/ once configured with
# -DPELLOWIND_ENGINE_ONLY=ON, which would leave out every Qt test) builds what the caller says.
configure_build() {
    local dir=$1
    shift
    cmake -S "$PROJECT_ROOT" -B "$dir" -U 'PELLOWIND_*' -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
}

# build DIR [cmake options...]: configure_build, then build everything with every core (nproc).
build() {
    configure_build "$@"
    cmake --build "$1" --parallel "$(nproc)"
}

# language_settings LANGUAGE: sets `settings` to the environment that runs the program in LANGUAGE
# and its country's locale (de: de_DE.UTF-8), or for en in the C locale, with its decimal point. The
# program takes its decimal separator from the C library, so the locale is made by localedef into
# build/locales, as the tests make theirs, where the machine has none installed.
language_settings() {
    local language=$1 locale locales=$PROJECT_ROOT/build/locales
    mkdir -p "$locales"
    if [ "$language" = en ]; then
        settings=(LANGUAGE=en LC_ALL=C.UTF-8)
        return 0
    fi
    locale=${language}_$(tr a-z A-Z <<<"$language").UTF-8
    [ -e "$locales/$locale/LC_NUMERIC" ] \
        || localedef -i "${locale%.*}" -f UTF-8 "$locales/$locale" 2>/dev/null || true
    [ -e "$locales/$locale/LC_NUMERIC" ] || {
        echo "cannot make the locale $locale" >&2
        return 1
    }
    settings=(LANGUAGE="$language" LC_ALL="$locale" LOCPATH="$locales")
}

# Sanitized runs stop at the first report of any kind, leaks included (but for the few in other
# libraries that tests/lsan_suppressions.txt names, each with its reason), and fail.
sanitizer_environment() {
    export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1
    export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
    export LSAN_OPTIONS=suppressions=$PROJECT_ROOT/tests/lsan_suppressions.txt:print_suppressions=0
}

FUZZ_BUILD="$PROJECT_ROOT/build-fuzz"
FUZZERS=(read_measurement_fuzz calculate_fuzz backends_fuzz convert_line_fuzz)

# The fuzz targets, built with clang (the rest of the project stays with g++).
build_fuzzers() {
    configure_build "$FUZZ_BUILD" -DCMAKE_CXX_COMPILER=clang++-14 -DPELLOWIND_FUZZ=ON
    cmake --build "$FUZZ_BUILD" --parallel "$(nproc)" --target "${FUZZERS[@]}"
}

# run_fuzzers SECONDS: every target at once, each in a process of its own, for SECONDS. New inputs
# go to build-fuzz/corpus/TARGET (the committed seeds in fuzz/corpus stay as they are), findings to
# build-fuzz/findings/. Fails when any target finds something.
run_fuzzers() {
    local seconds=$1 target failed=0
    local -A pids
    mkdir -p "$FUZZ_BUILD/findings"
    for target in "${FUZZERS[@]}"; do
        local name=${target%_fuzz}
        mkdir -p "$FUZZ_BUILD/corpus/$name"
        "$FUZZ_BUILD/fuzz/$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
            -dict="$PROJECT_ROOT/fuzz/length.dict" \
            -artifact_prefix="$FUZZ_BUILD/findings/$name-" \
            "$FUZZ_BUILD/corpus/$name" "$PROJECT_ROOT/fuzz/corpus/$name" \
            >"$FUZZ_BUILD/$name.log" 2>&1 &
        pids[$target]=$!
    done
    for target in "${FUZZERS[@]}"; do
        local name=${target%_fuzz}
        if wait "${pids[$target]}"; then
            echo "$target: $(grep -E '^Done [0-9]+ runs' "$FUZZ_BUILD/$name.log"), nothing found"
        else
            failed=1
            echo "$target FOUND A FAULT; log: $FUZZ_BUILD/$name.log"
            grep -E 'Broken:|ERROR:|runtime error|Test unit written' "$FUZZ_BUILD/$name.log" || true
        fi
    done
    return $failed
}
