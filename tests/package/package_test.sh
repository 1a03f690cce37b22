#!/usr/bin/env bash
# The Debian package as a user receives it: CPack builds it from this build tree; Debian's own
# checker finds nothing to warn about; its control fields, its file list and, unpacked into an
# empty root, the desktop entry, the AppStream data, the icons, the manual pages, the libraries the
# declared dependencies must bring, pellowind-convert without Qt, and the program started through
# its bin link on a real X server.
# Usage: package_test.sh BUILD_DIR LANGUAGE...
# where the languages are those of translations/languages.
set -euo pipefail
source "$(dirname "$0")/../window/x11_session.sh"
enter_x_session "$0" "$@"
build=$(cd "$1" && pwd)
shift
languages=("$@")
[ ${#languages[@]} -gt 0 ] || fail "no languages given"
id=org.example.pellowind

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" \
    || fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/pellowind_*.deb)
[ -f "${debs[0]}" ] || fail "no package in $(ls "$work")"
deb=${debs[0]}

# lintian refuses to run as root unless told; any error or warning fails (tags of the kinds info
# and pedantic are shown only).
lintian_options=(--fail-on error,warning --info --display-level '>=pedantic')
[ "$(id -u)" -ne 0 ] || lintian_options+=(--allow-root)
lintian "${lintian_options[@]}" "$deb" >"$work/lintian.log" 2>&1 \
    || fail "lintian: $(cat "$work/lintian.log")"
echo "ok: lintian, $(grep -c '^[EW]: ' "$work/lintian.log" || true) errors and warnings" \
    "($(grep -c '^[IP]: ' "$work/lintian.log" || true) notes of the info and pedantic kinds)"

[ "$(dpkg-deb -f "$deb" Package)" = pellowind ] || fail "package name"
depends=$(dpkg-deb -f "$deb" Depends)
for library in libqt6widgets6 libqt6gui6 libqt6core6 libstdc++6 libc6; do
    grep -q "\b$library\b" <<<"$depends" || fail "$library is not among the dependencies: $depends"
done
recommends=$(dpkg-deb -f "$deb" Recommends)
[ "$recommends" = "qt6-wayland, qt6-translations-l10n" ] || fail "Recommends: $recommends"
echo "ok: control fields; Depends: $depends; Recommends: $recommends"

# Exactly these files and links, nothing else: each language's help file and translation among
# them.
expected="./usr/bin/pellowind -> ../lib/pellowind/pellowind
./usr/bin/pellowind-convert
./usr/lib/pellowind/pellowind
./usr/lib/pellowind/pellowind-window.png
./usr/lib/pellowind/pellowind-window@2x.png
./usr/lib/pellowind/pellowind.hlp
$(printf './usr/lib/pellowind/pellowind_%s.hlp\n' "${languages[@]}")
$(printf './usr/lib/pellowind/translations/pellowind_%s.qm\n' "${languages[@]}")
./usr/share/applications/$id.desktop
./usr/share/doc/pellowind/changelog.gz
./usr/share/doc/pellowind/copyright
./usr/share/icons/hicolor/32x32/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/man/man1/pellowind-convert.1.gz
./usr/share/man/man1/pellowind.1.gz
./usr/share/metainfo/$id.metainfo.xml"
listed=$(dpkg-deb -c "$deb" \
    | awk '$1 !~ /^d/ { $1 = $2 = $3 = $4 = $5 = ""; sub(/^ +/, ""); print }' | sort)
[ "$listed" = "$(sort <<<"$expected")" ] || fail "package contents:
$listed
expected:
$expected"
echo "ok: file list"

root=$work/root
dpkg -x "$deb" "$root"
desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
# validate-tree checks the AppStream data together with the desktop entry it launches.
appstreamcli validate-tree --no-net --pedantic "$root" >"$work/as.log" \
    || fail "appstreamcli: $(cat "$work/as.log")"
grep -qx "Exec=pellowind" "$desktop" || fail "the desktop entry does not start pellowind"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
file "$root/usr/share/icons/hicolor/32x32/apps/$id.png" | grep -q 'PNG image data, 32 x 32' \
    || fail "the PNG icon is not 32 x 32"
file "$root/usr/share/icons/hicolor/scalable/apps/$id.svg" | grep -q 'SVG' \
    || fail "the scalable icon is not an SVG"
echo "ok: desktop entry and AppStream data valid, icons in place"

for page in pellowind pellowind-convert; do
    man_log=$(LC_ALL=C.UTF-8 man --warnings -E UTF-8 -l "$root/usr/share/man/man1/$page.1.gz" 2>&1 \
        >/dev/null) || fail "man $page: $man_log"
    [ -z "$man_log" ] || fail "man $page: $man_log"
done
echo "ok: both manual pages render without warnings"

# The command-line program needs no Qt and converts from the package as it is.
convert=$root/usr/bin/pellowind-convert
! ldd "$convert" | grep -i qt || fail "pellowind-convert links Qt"
[ "$(LC_ALL=C.UTF-8 "$convert" --json 2 3/4 yd)" = '{"input": "2 3/4 yd", "unit": "yards", '\
'"exact": {"yards": "2.75", "inches": "99", "metres": "2.5146099", "centimetres": "251.46099"}, '\
'"rounded_up": {"yards": "2 3/4", "inches": "99 ", "metres": "2.6", "centimetres": "251.5"}}' ] \
    || fail "pellowind-convert --json 2 3/4 yd: $(LC_ALL=C.UTF-8 "$convert" --json 2 3/4 yd)"
echo "ok: pellowind-convert converts without Qt"

# Every library the program and Qt's X11 platform plugin load comes from a package that the
# declared dependencies bring, so apt installs all of it on a machine without Qt.
closure=$(apt-cache depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
    --no-replaces --no-enhances $(sed 's/([^)]*)//g; s/,/ /g; s/|/ /g' <<<"$depends") \
    | grep -v '^ ' | sed 's/:.*//' | sort -u)
plugin=$(dpkg -L libqt6gui6 | grep '/platforms/libqxcb\.so$')
libraries=$(ldd "$root/usr/lib/pellowind/pellowind" "$plugin" | awk '/=> \// { print $3 }' | sort -u)
# One dpkg -S for all (it reads its database once); a library may be listed under its link's
# path or its real one.
owners=$(dpkg -S $(for path in $libraries; do echo "$path"; realpath "$path"; done | sort -u) \
    2>/dev/null || true)
for path in $libraries; do
    owner=$(awk -v a="$path" -v b="$(realpath "$path")" -F': ' '$2 == a || $2 == b { print $1; exit }' \
        <<<"$owners")
    owner=${owner%%:*}
    [ -n "$owner" ] || fail "no package holds $path"
    grep -qx "$owner" <<<"$closure" || fail "$path ($owner) is not brought by: $depends"
done
echo "ok: all $(wc -l <<<"$libraries") libraries of the program and the X11 plugin come with the dependencies"

# Started through the link, the program runs from lib/pellowind, where its help file lies: Help
# shows the file's contents page, F1 the window's topic (a missing file would show "Help").
start_pellowind "$root/usr/bin/pellowind"
[ "$(readlink "/proc/$pid/exe")" = "$root/usr/lib/pellowind/pellowind" ] \
    || fail "running as $(readlink "/proc/$pid/exe")"
wait_for_focus "$window" || fail "no focus in the window"
xdotool key shift+Tab shift+Tab shift+Tab space # from FromYards back to Help, and press it
visible_window '^Help contents' >/dev/null \
    || fail "Help did not show the contents of the help file"
xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key F1
visible_window '^The converter window' >/dev/null \
    || fail "F1 did not show the converter window's topic"
echo "ok: the packaged program starts through bin/pellowind; Help and F1 open its help file"

# Done closes the program, and with it the help window.
xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Escape # Esc presses Done
wait_for 10 bash -c "! kill -0 $pid" || fail "still running after Done"
wait "$pid" || fail "exit code $? after Done"
echo "ok: Done closes it with exit code 0"

# In German it finds its translations and its German help file beside it.
LANGUAGE=de start_pellowind "$root/usr/bin/pellowind"
wait_for_focus "$window" || fail "no focus in the German window"
xdotool key F1
visible_window '^Das Umrechnungsfenster' >/dev/null \
    || fail "F1 did not show the German topic of the converter window"
xdotool windowactivate "$window" 2>/dev/null || xdotool windowfocus "$window"
xdotool key Escape
wait_for 10 bash -c "! kill -0 $pid" || fail "still running after Done"
echo "ok: in German the packaged program finds its translations and its German help file"
