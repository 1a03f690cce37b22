# Sourced by scripts/web: GMP and MPFR for WebAssembly, built from Debian's source packages of the
# versions behind the desktop's libmpfr-dev, once, into a cache outside the clone.
#
# The cache: $PELLOWIND_WEB_CACHE (default ${XDG_CACHE_HOME:-$HOME/.cache}/pellowind-web) holds one
# folder per key, the key made of both libraries' versions, emcc's version and the configure flags;
# a change to any of them builds a new folder beside the old. Each folder holds
#   sources/  the source packages exactly as fetched (.orig.tar.*, Debian's changes and .dsc), kept
#             for the licence bundle, since the archive drops old versions;
#   prefix/   the static libraries and headers the engine links;
#   done      written last, so an interrupted build starts again.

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

# The version of the source package a binary package was built from, e.g. 4.2.0-1 for mpfr4.
source_version_of() {
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}

web_deps_key() {
    local gmp mpfr emcc_version
    gmp=$(source_version_of libgmp-dev)
    mpfr=$(source_version_of libmpfr-dev)
    emcc_version=$(emcc --version | head -n 1 | sed 's/.*) \([0-9.]*\).*/\1/')
    local flags="${GMP_CONFIGURE_FLAGS[*]}|limb=$GMP_LIMB|${MPFR_CONFIGURE_FLAGS[*]}|$WEB_DEPS_CFLAGS"
    echo "gmp-${gmp#*:}_mpfr-${mpfr#*:}_emcc-${emcc_version}_$(printf '%s' "$flags" | sha256sum | cut -c1-12)"
}

# fetch_sources DIR: the Debian source packages of GMP and MPFR into DIR, through a private list of
# deb-src entries and private apt state, so the system's apt set-up stays as it is.
fetch_sources() {
    local dir=$1 apt_dir
    apt_dir=$(mktemp -d)
    chmod 755 "$apt_dir" # apt downloads as its own user where it can
    mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -e "$f" ] || continue
        sed 's/^Types:.*/Types: deb-src/' "$f" >"$apt_dir/sources.list.d/$(basename "$f")"
    done
    if [ -s /etc/apt/sources.list ]; then
        grep -E '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' \
            >"$apt_dir/sources.list.d/main.list" || true
    fi
    local opts=(-o Dir::Etc::SourceList=/dev/null -o Dir::Etc::SourceParts="$apt_dir/sources.list.d"
        -o Dir::State::Lists="$apt_dir/lists" -o Dir::Cache="$apt_dir/cache"
        -o Debug::NoLocking=1)
    apt-get "${opts[@]}" -qq update
    mkdir -p "$dir"
    (cd "$dir" && apt-get "${opts[@]}" -qq source --download-only \
        "gmp=$(source_version_of libgmp-dev)" "mpfr4=$(source_version_of libmpfr-dev)")
    rm -rf "$apt_dir"
}

# build_web_deps: prints the prefix holding GMP and MPFR for wasm32, building them first if the
# cache has no finished build for the current key.
build_web_deps() {
    local key dir
    key=$(web_deps_key)
    dir="$WEB_CACHE_ROOT/$key"
    if [ -e "$dir/done" ]; then
        echo "$dir/prefix"
        return 0
    fi
    echo "GMP and MPFR for WebAssembly: building into $dir (once per version)" >&2
    rm -rf "$dir"
    mkdir -p "$dir"
    fetch_sources "$dir/sources" >&2 || return 1
    local work="$dir/work" prefix="$dir/prefix"
    mkdir -p "$work" "$prefix"
    (cd "$work" && dpkg-source -x "$dir"/sources/gmp_*.dsc gmp && dpkg-source -x "$dir"/sources/mpfr4_*.dsc mpfr) >&2 || return 1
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
    ) >"$dir/gmp-build.log" 2>&1 || {
        echo "GMP build failed: $dir/gmp-build.log" >&2
        return 1
    }
    (
        renice -n 10 -p "$BASHPID" >/dev/null
        cd "$work/mpfr"
        CFLAGS="$WEB_DEPS_CFLAGS" emconfigure ./configure --prefix="$prefix" "${MPFR_CONFIGURE_FLAGS[@]}" \
            --with-gmp="$prefix"
        emmake make -C src -j"$(nproc)"
        emmake make -C src install
    ) >"$dir/mpfr-build.log" 2>&1 || {
        echo "MPFR build failed: $dir/mpfr-build.log" >&2
        return 1
    }
    rm -rf "$work"
    touch "$dir/done"
    echo "$prefix"
}
