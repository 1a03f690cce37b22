#!/usr/bin/env bash
# The WebAssembly dependencies' cache (scripts/lib/web-deps.sh): its key changes with every planted
# change of what shapes the build, and a build is taken only when whole: two runs at once build it
# once, and a run stopped half-way leaves nothing that a later run takes for a build.
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/scripts/lib/web-deps.sh"
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# The key without emscripten or the packages installed: only what the recipe says matters here.
fake_emcc="emcc (Emscripten gcc/clang-like replacement + linker emulating GNU ld) 3.1.6 ()"
emcc() { echo "$fake_emcc"; }
source_version_of() { echo "1:6.2.1+dfsg1-1.1"; }

base=$(web_deps_key)
[ "$base" = "$(web_deps_key)" ] || fail "the same recipe gives two keys"
case $base in
    gmp-6.2.1+dfsg1-1.1_mpfr-6.2.1+dfsg1-1.1_emcc-3.1.6_????????????) ;;
    *) fail "key $base does not name the versions" ;;
esac

original=$(declare -f web_deps_recipe)
# Each planted change of the recipe's text: what to replace, and with what.
planted=(
    'CC_FOR_BUILD=gcc => CC_FOR_BUILD=cc'
    'emmake make -C src install => emmake make install'
    'limb=longlong/ => limb=long/'
    'SUBDIRS = \1/ => SUBDIRS = \1 doc/'
    '--with-gmp= => --with-gmp-build='
)
for change in "${planted[@]}"; do
    from=${change%% => *} to=${change#* => }
    [[ $original == *"$from"* ]] || {
        fail "the recipe has no '$from' to change"
        continue
    }
    eval "${original/"$from"/"$to"}"
    [ "$(web_deps_key)" != "$base" ] || fail "key unchanged after '$from' became '$to'"
    eval "$original"
done
[ "$(web_deps_key)" = "$base" ] || fail "the recipe put back does not give its key back"

# The flags and the compilers.
for variable in 'WEB_DEPS_CFLAGS=-O2' 'GMP_LIMB=long' 'GMP_CONFIGURE_FLAGS+=(--enable-cxx)' \
    'MPFR_CONFIGURE_FLAGS+=(--enable-thread-safe)' 'fake_emcc=${fake_emcc/3.1.6/3.1.6-1}'; do
    key=$(eval "$variable" && web_deps_key)
    [ "$key" != "$base" ] || fail "key unchanged after $variable"
done

# Building, with the recipe and the download replaced by quick ones that count their runs.
WEB_CACHE_ROOT=$(mktemp -d)
trap 'rm -rf "$WEB_CACHE_ROOT"' EXIT
fetch_sources() { mkdir -p "$1"; }
web_deps_recipe() {
    echo run >>"$WEB_CACHE_ROOT/runs"
    mkdir -p "$3/lib"
    sleep "${RECIPE_SECONDS:-0}"
    echo library >"$3/lib/libmpfr.a"
}
key=$(web_deps_key)
runs() { [ -f "$WEB_CACHE_ROOT/runs" ] && wc -l <"$WEB_CACHE_ROOT/runs" || echo 0; }

# A run stopped half-way, as Ctrl+C stops it (its whole process group): no folder of the key's
# name, and the next run builds.
set -m
RECIPE_SECONDS=30 build_web_deps >/dev/null 2>&1 &
stopped=$!
set +m
for _ in $(seq 100); do
    [ "$(runs)" -ge 1 ] && break
    sleep 0.1
done
kill -- -"$stopped" 2>/dev/null
wait "$stopped" 2>/dev/null
[ ! -e "$WEB_CACHE_ROOT/$key" ] || fail "a stopped build left $key, which a later run would take"
prefix=$(build_web_deps 2>/dev/null)
[ "$prefix" = "$WEB_CACHE_ROOT/$key/prefix" ] && [ -f "$prefix/lib/libmpfr.a" ] ||
    fail "the run after a stopped one gave '$prefix'"
[ "$(runs)" = 2 ] || fail "the run after a stopped one built $(($(runs) - 1)) times, not once"
[ -z "$(find "$WEB_CACHE_ROOT" -maxdepth 1 -name '.*building-*')" ] ||
    fail "the stopped run's half-built folder is still there"

# Two runs at once: one builds, the other waits and takes the same folder.
rm -rf "${WEB_CACHE_ROOT:?}"/* "$WEB_CACHE_ROOT/runs"
RECIPE_SECONDS=1 build_web_deps >"$WEB_CACHE_ROOT/first" 2>/dev/null &
first=$!
RECIPE_SECONDS=1 build_web_deps >"$WEB_CACHE_ROOT/second" 2>/dev/null &
second=$!
wait "$first" || fail "the first of two runs at once failed"
wait "$second" || fail "the second of two runs at once failed"
[ "$(runs)" = 1 ] || fail "two runs at once built $(runs) times"
[ "$(cat "$WEB_CACHE_ROOT/first")" = "$WEB_CACHE_ROOT/$key/prefix" ] &&
    [ "$(cat "$WEB_CACHE_ROOT/second")" = "$WEB_CACHE_ROOT/$key/prefix" ] ||
    fail "two runs at once printed '$(cat "$WEB_CACHE_ROOT/first")' and '$(cat "$WEB_CACHE_ROOT/second")'"

# A finished build is taken as it is.
build_web_deps >/dev/null 2>&1
[ "$(runs)" = 1 ] || fail "a finished build was built again"

[ $failed = 0 ] && echo "web deps cache: keys and builds as expected"
exit $failed
