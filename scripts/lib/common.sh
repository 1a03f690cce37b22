# Shared by the scripts in scripts/: the Debian packages the project needs, installed only when
# missing, and the configure-and-build step.

PROJECT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# Build: compiler, CMake, Qt 6 Widgets with uic/moc, GoogleTest, Google Benchmark, Xlib for the
# start-up timer of scripts/startup-bench.
# Tests: the fonts Qt falls back to, and Xvfb for the tests that need a real X server, with
# xdotool and x11-utils to drive and inspect the program there and xfwm4 (on a session bus) as a
# real window manager.
PACKAGES=(
    g++ cmake make pkg-config
    qt6-base-dev qt6-base-dev-tools libgl-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core xvfb xauth
    xdotool x11-utils xfwm4 dbus-daemon
    libx11-dev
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

# build DIR [cmake options...]: configure once, then build everything with both cores.
build() {
    local dir=$1
    shift
    cmake -S "$PROJECT_ROOT" -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
    cmake --build "$dir" --parallel "$(nproc)"
}
