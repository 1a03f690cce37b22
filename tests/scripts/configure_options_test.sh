#!/usr/bin/env bash
# The scripts' build folders are configured with what the script says, whatever an earlier
# configure left in them: a folder planted with stale options (the engine alone, the benchmarks,
# the MPFR backend, the long sweeps) is configured again by scripts/lib/common.sh's configure_build
# and keeps none of them but what the caller gives.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/common.sh"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DPELLOWIND_ENGINE_ONLY=ON \
    -DPELLOWIND_BENCH=ON -DPELLOWIND_EXTENDED=mpfr -DPELLOWIND_LONG_SWEEPS=ON >/dev/null 2>&1 ||
    exit 1
configure_build "$dir" -DPELLOWIND_SANITIZE=ON || exit 1

# Each option and what the folder must hold after the configure above.
expected=(
    PELLOWIND_ENGINE_ONLY:BOOL=OFF
    PELLOWIND_BENCH:BOOL=OFF
    PELLOWIND_EXTENDED:STRING=auto
    PELLOWIND_LONG_SWEEPS:BOOL=OFF
    PELLOWIND_SANITIZE:BOOL=ON
    CMAKE_BUILD_TYPE:STRING=RelWithDebInfo
)
for entry in "${expected[@]}"; do
    got=$(grep "^${entry%%=*}=" "$dir/CMakeCache.txt")
    if [ "$got" != "$entry" ]; then
        echo "FAIL: ${entry%%:*} is '${got#*=}' after configure_build, not '${entry#*=}'"
        failed=1
    fi
done
# The window's side is configured again too, not only the option's value.
grep -q '^Qt6_DIR:' "$dir/CMakeCache.txt" || {
    echo "FAIL: Qt was not looked for: the window and its tests are left out"
    failed=1
}
[ $failed = 0 ] && echo "configure_build: every stale option overridden"
exit $failed
