#!/usr/bin/env bash
# What a Windows user downloads, under wine: the zip runs where it is unpacked, with nothing else
# on the path; the installer installs silently for the user alone (a Start menu entry whose program
# starts, an entry in the list of installed apps with publisher, version and uninstaller, the
# command line on the user's PATH), installs over an older version, and its uninstaller removes
# everything it made.
# Usage: package_test.sh ZIP OLDER_SETUP SETUP VERSION OLDER_VERSION
set -euo pipefail
source "$(dirname "$0")/wine_session.sh"
enter_x_session "$0" "$@"

zip=$1 older_setup=$2 setup=$3 version=$4 older_version=$5
start_xfwm4
start_wine
unset WINEPATH # the programs find what they need beside them

uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Pellowind'
reg_value() { wine reg query "$1" /v "$2" 2>/dev/null | tr -d '\r' | sed -n "s/^ *$2 *REG_[A-Z_]* *//p"; }
user=$(id -un)
user_dir=$WINEPREFIX/drive_c/users/$user
programs=$user_dir/AppData/Local/Programs/Pellowind
start_menu_entry="$user_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Pellowind.lnk"

# starts_and_closes COMMAND...: the window appears under the title Pellowind, Esc closes it, and
# the program ends with 0.
starts_and_closes() {
    "$@" </dev/null >/dev/null 2>&1 &
    local pid=$! window
    window=$(visible_window '^Pellowind$') || fail "no window named Pellowind appeared: $*"
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    wait_for_focus "$window" || fail "the window did not get the focus: $*"
    xdotool key Escape
    local status=0
    timeout 20 tail --pid="$pid" -f /dev/null || fail "Esc did not end the program: $*"
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "exit status $status: $*"
}

echo "== the zip, unpacked"
unpacked=$(mktemp -d "$WINEPREFIX/drive_c/unpacked.XXXXXX")
unzip -q "$zip" -d "$unpacked"
folder=$(echo "$unpacked"/*/)
for file in pellowind.exe Qt6Core.dll Qt6Gui.dll Qt6Widgets.dll platforms/qwindows.dll \
    bin/pellowind-convert.exe pellowind.hlp translations/pellowind_de.qm licences/NOTICE.txt; do
    [ -e "$folder/$file" ] || fail "the zip has no $file"
done
(cd "$folder" && starts_and_closes wine pellowind.exe)

echo "== installing $older_version, then $version over it"
wine "$older_setup" /S </dev/null >/dev/null 2>&1 || fail "the older installer failed"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$older_version" ] || fail "no $older_version"
wine "$setup" /S </dev/null >/dev/null 2>&1 || fail "the installer failed"
[ "$(reg_value "$uninstall_key" DisplayVersion)" = "$version" ] || fail "not upgraded to $version"
[ "$(reg_value "$uninstall_key" Publisher)" = "Pellowind developers" ] || fail "no publisher"
[ "$(reg_value "$uninstall_key" DisplayName)" = "Pellowind" ] || fail "no name"
uninstaller=$(reg_value "$uninstall_key" QuietUninstallString)
[ -n "$uninstaller" ] || fail "no uninstaller"
[ -e "$programs/pellowind.exe" ] && [ -e "$programs/uninstall.exe" ] || fail "nothing installed"
path=$(reg_value 'HKCU\Environment' Path)
bin='C:\users\'$user'\AppData\Local\Programs\Pellowind\bin'
[ "$path" = "$bin" ] || fail "the user's PATH is '$path', not the command line's folder once"

echo "== the command line from a console, through the PATH"
out=$(wine cmd /c pellowind-convert --version </dev/null 2>/dev/null | tr -d '\r')
grep -q "$version" <<<"$out" || fail "pellowind-convert --version from the PATH said: $out"

echo "== the Start menu entry"
[ -e "$start_menu_entry" ] || fail "no Start menu entry"
grep -aq 'pellowind.exe' "$start_menu_entry" || fail "the entry names no pellowind.exe"
starts_and_closes wine start /wait /unix "$start_menu_entry"

echo "== uninstalling"
# The uninstaller copies itself away and returns at once; the copy removes the installation.
eval "wine $uninstaller" </dev/null >/dev/null 2>&1 || fail "the uninstaller failed"
wait_for 30 bash -c "[ ! -e '$programs' ]" || fail "left behind: $(find "$programs" | head)"
[ ! -e "$start_menu_entry" ] || fail "the Start menu entry stayed"
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the installed-apps entry stayed"
[ -z "$(reg_value 'HKCU\Environment' Path)" ] || fail "the PATH kept $(reg_value 'HKCU\Environment' Path)"
kill "$wm"
echo "package test: passed"
