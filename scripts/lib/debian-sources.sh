# Sourced by the scripts that build a library from Debian's own source packages (web-deps.sh,
# qt-windows.sh).

# The version of the source package a binary package was built from, e.g. 4.2.0-1 for mpfr4.
source_version_of() {
    dpkg-query -W -f='${source:Version}' "$1:$(dpkg --print-architecture)"
}

# fetch_debian_sources DIR PACKAGE=VERSION...: the source packages into DIR, through a private
# list of deb-src entries and private apt state, so the system's apt set-up stays as it is.
fetch_debian_sources() {
    local dir=$1 apt_dir
    shift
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
    (cd "$dir" && apt-get "${opts[@]}" -qq source --download-only "$@")
    rm -rf "$apt_dir"
}
