# Sourced by scripts/web: GMP and MPFR for WebAssembly, built from Debian's source packages of the
# versions behind the desktop's libmpfr-dev, once, into a cache outside the clone.
#
# The cache: $PELLOWIND_WEB_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/pellowind-web) holds one
# folder per key (web_deps_key: the versions, and a digest of the recipe's text, its flags and the
# compilers); a change to any of them builds a new folder beside the old. Each folder holds
#   sources/  the source packages exactly as fetched (.orig.tar.*, Debian's changes and .dsc), kept
#             for the licence bundle, since the archive drops old versions;
#   prefix/   the static libraries and headers the engine links;
#   *.log     the build's logs.

WEB_CACHE_ROOT=${PELLOWIND_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/pellowind-web}

# GMP's generic C code, with long long limbs (see build_web_deps).
GMP_CONFIGURE_FLAGS=(--host=none --disable-assembly --enable-static --disable-shared --disable-cxx)
# PELLOWIND_GMP_LIMB=long: GMP's own 32-bit default instead, for comparison: a smaller .wasm, but
# a slower conversion through the page's entry (MPFR's 64-bit significand then takes two limbs,
# which its fast paths for one limb do not cover).
GMP_LIMB=${PELLOWIND_GMP_LIMB:-longlong}
MPFR_CONFIGURE_FLAGS=(--host=wasm32-unknown-emscripten --enable-static --disable-shared)
# Optimised for size: the page's .wasm is smaller than with -O2, and a conversion through the
# entry no slower (scripts/web-bench), since at 64 bits of precision MPFR's time goes in short
# paths that -Os compiles as well.
WEB_DEPS_CFLAGS="-Os"

source "$(dirname "${BASH_SOURCE[0]}")/debian-sources.sh"

# fetch_sources DIR: the Debian source packages of GMP and MPFR into DIR.
fetch_sources() {
    fetch_debian_sources "$1" "gmp=$(source_version_of libgmp-dev)" \
        "mpfr4=$(source_version_of libmpfr-dev)"
}

# web_deps_recipe SOURCES WORK PREFIX LOGS: GMP and MPFR built from the source packages in
# SOURCES, in WORK, installed into PREFIX, their logs in LOGS. Everything that shapes the libraries
# is in this function or the variables above, since the cache key is made from their text.
web_deps_recipe() {
    local sources=$1 work=$2 prefix=$3 logs=$4
    mkdir -p "$work" "$prefix"
    (cd "$work" && dpkg-source -x "$sources"/gmp_*.dsc gmp && dpkg-source -x "$sources"/mpfr4_*.dsc mpfr) >&2 || return 1
    # Debian's patch takes doc/ out of configure.ac without regenerating configure: take it out
    # of configure too, rather than regenerate it with whatever autoconf is installed.
    sed -i 's| doc/Makefile||; s|"doc/Makefile") CONFIG_FILES="\$CONFIG_FILES doc/Makefile" ;;||' "$work/gmp/configure"
    sed -i 's/^SUBDIRS = \(.*\) doc\b/SUBDIRS = \1/' "$work/gmp/Makefile.in"
    # 64-bit limbs: WebAssembly computes with 64-bit integers, and MPFR's 64-bit significands then
    # take one limb instead of two. The generic CPU offers no ABI choice, so its case in configure
    # picks the long long limb itself.
    if [ "$GMP_LIMB" = longlong ]; then
        sed -i 's/^  none-\*-\*)$/&\n    limb=longlong/' "$work/gmp/configure"
        grep -q '^    limb=longlong$' "$work/gmp/configure" || return 1
    fi
    # Both builds run at low priority: they are long, and the machine may be busy with other work.
    (
        renice -n 10 -p "$BASHPID" >/dev/null
        cd "$work/gmp"
        CFLAGS="$WEB_DEPS_CFLAGS" emconfigure ./configure --prefix="$prefix" "${GMP_CONFIGURE_FLAGS[@]}" \
            CC_FOR_BUILD=gcc
        emmake make -j"$(nproc)"
        emmake make install
    ) >"$logs/gmp-build.log" 2>&1 || {
        echo "GMP build failed: $logs/gmp-build.log" >&2
        return 1
    }
    (
        renice -n 10 -p "$BASHPID" >/dev/null
        cd "$work/mpfr"
        CFLAGS="$WEB_DEPS_CFLAGS" emconfigure ./configure --prefix="$prefix" "${MPFR_CONFIGURE_FLAGS[@]}" \
            --with-gmp="$prefix"
        emmake make -C src -j"$(nproc)"
        emmake make -C src install
    ) >"$logs/mpfr-build.log" 2>&1 || {
        echo "MPFR build failed: $logs/mpfr-build.log" >&2
        return 1
    }
    # libtool's archives and pkg-config's files name the folder built in, which is renamed: the
    # engine links the static libraries by their paths and needs neither.
    rm -rf "$prefix"/lib/*.la "$prefix/lib/pkgconfig"
}

# web_deps_key: the cache folder's name: both libraries' versions and emcc's, readable, and a digest
# of everything else that shapes the build: the recipe's own text (its patches, configure and make
# lines, CC_FOR_BUILD), the flags above, emcc's and the build compiler's whole version lines.
web_deps_key() {
    local gmp mpfr emcc_line
    gmp=$(source_version_of libgmp-dev)
    mpfr=$(source_version_of libmpfr-dev)
    emcc_line=$(emcc --version | head -n 1)
    local shaping
    shaping=$(
        declare -f web_deps_recipe
        declare -p GMP_CONFIGURE_FLAGS GMP_LIMB MPFR_CONFIGURE_FLAGS WEB_DEPS_CFLAGS
        echo "$emcc_line"
        gcc --version | head -n 1
    )
    local emcc_version
    emcc_version=$(sed 's/.*) \([0-9.]*\).*/\1/' <<<"$emcc_line")
    echo "gmp-${gmp#*:}_mpfr-${mpfr#*:}_emcc-${emcc_version}_$(printf '%s' "$shaping" | sha256sum | cut -c1-12)"
}

# build_web_deps: prints the prefix holding GMP and MPFR for wasm32, building them first if the
# cache has no build for the current key. A build is made in a folder of its own beside the
# cache's and renamed to its key's name only when finished, so a folder of that name is always
# whole; a lock per key lets one run build while another waits for it and then takes its result.
build_web_deps() {
    local key dir
    key=$(web_deps_key)
    dir="$WEB_CACHE_ROOT/$key"
    if [ -d "$dir/prefix" ]; then
        echo "$dir/prefix"
        return 0
    fi
    mkdir -p "$WEB_CACHE_ROOT"
    (
        exec {lock}>"$WEB_CACHE_ROOT/$key.lock"
        if ! flock -n "$lock"; then
            echo "GMP and MPFR for WebAssembly: waiting for another run that builds $key" >&2
            flock "$lock"
        fi
        [ -d "$dir/prefix" ] && exit 0
        # Left by a run that stopped half-way: no run builds this key now, since it would hold
        # the lock.
        rm -rf "$WEB_CACHE_ROOT/.$key".building-*
        local building
        building=$(mktemp -d "$WEB_CACHE_ROOT/.$key.building-XXXXXX")
        chmod 755 "$building" # apt downloads the sources as its own user where it can
        echo "GMP and MPFR for WebAssembly: building into $dir (once per version)" >&2
        fetch_sources "$building/sources" >&2 || exit 1
        web_deps_recipe "$building/sources" "$building/work" "$building/prefix" "$building" ||
            exit 1
        rm -rf "$building/work"
        mv -T "$building" "$dir"
    ) || return 1
    echo "$dir/prefix"
}
