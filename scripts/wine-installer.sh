#!/usr/bin/env bash
# The installer as a user runs it, silently, in a fresh Wine prefix. First an upgrade: the
# previous release is installed and started, and the user makes files and settings; this
# installer, run while that program runs, refuses (the program's single-instance mutex tells);
# with the program closed it installs over it, keeping the user's files and settings. Then the
# installed program starts and its main window is pictured; the uninstaller leaves nothing of
# it (the per-user data folder stays: it holds the user's own files). Then the portable zip,
# unpacked, runs from its folder.
#   scripts/wine-installer.sh WINDOWS-BUILD OUT [PREVIOUS-INSTALLER]
# Without a previous installer, this one is installed twice (an upgrade to the same version).
set -euo pipefail

build=$(cd "$1" && pwd)
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
installer=$(ls "$build"/kaviro-remote-*-win64.exe | head -1)
previous=${3:-}
[ -n "$previous" ] && [ -f "$previous" ] || previous=$installer
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

use_wine_prefix "$out/prefix"
"$server" -w
programs="$WINEPREFIX/drive_c/Program Files/kaviro-remote"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\kaviro-remote'
data_of_user="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/kaviro-remote"

start_xvfb 90
pids+=("$xvfb_pid")
program=
start_program() { # waits until it has made the per-user folders
    DISPLAY=$display "$wine" "$programs/bin/kaviro-remote.exe" >>"$out/program.out" 2>&1 &
    program=$!
    pids+=("$program")
    for _ in $(seq 60); do
        sleep 1
        [ -d "$data_of_user/Temp" ] && return 0
    done
    fail "the installed program made no per-user data folder"
}
stop_program() {
    kill "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
    "$server" -k 2>/dev/null || true
    "$server" -w
}

log "installing the previous release $(basename "$previous") with /S"
"$wine" "$previous" /S >"$out/previous.out" 2>&1 || fail "the previous installer failed"
"$server" -w
start_program
# The user's own files and settings.
printf 'PORT=7\r\n' >"$data_of_user/st.stg"
printf 'mine\r\n' >"$data_of_user/Channel/mine.ch6"
log "installing $(basename "$installer") while the previous release runs"
status=0
"$wine" "$installer" /S >"$out/install-running.out" 2>&1 || status=$?
[ "$status" -ne 0 ] || fail "the installer went on while the program ran"
kill -0 "$program" 2>/dev/null || fail "the running program ended"
stop_program
snapshot() { (cd "$data_of_user" && find . -type f -print0 | xargs -0 md5sum | sort -k2); }
before=$(snapshot)
log "installing $(basename "$installer") with /S"
"$wine" "$installer" /S >"$out/install.out" 2>&1 || fail "the installer failed"
"$server" -w
[ "$(snapshot)" = "$before" ] || fail "the upgrade changed the user's files: $(diff <(echo "$before") <(snapshot))"
for file in st.stg Channel/mine.ch6; do
    grep -q " \./$file\$" <<<"$before" || fail "no user file $file to keep"
done
for file in bin/kaviro-remote.exe bin/kaviro-cli.exe bin/Qt6Core.dll bin/platforms/qwindows.dll \
    bin/translations/qtbase_es.qm bin/translations/qtbase_ca.qm doc/README.txt \
    licenses/README.txt licenses/kaviro-remote.txt licenses/Qt.txt licenses/LGPL-3.txt \
    licenses/libjpeg-turbo.txt licenses/MinGW-runtime.txt Uninstall.exe; do
    [ -f "$programs/$file" ] || fail "not installed: $file"
done
cmp -s "$programs/licenses/kaviro-remote.txt" "$(dirname "${BASH_SOURCE[0]}")/../LICENSE" \
    || fail "the installed licence is not the program's"
find "$WINEPREFIX/drive_c" -iname '*.lnk' -ipath '*kaviro-remote*' >"$out/links"
for link in kaviro-remote.lnk 'Data folder.lnk' 'Read me.lnk' Uninstall.lnk; do
    grep -qi "/$link\$" "$out/links" || fail "no Start-menu entry $link"
done
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "not listed among installed programs"
"$wine" "$programs/bin/kaviro-cli.exe" --version >"$out/version.out" 2>&1
grep -q '^kaviro-cli ' "$out/version.out" || fail "the installed kaviro-cli does not run"

log "starting the installed program on a virtual screen"
start_program
wait_screen_settles "$display" "$out/main-window.png" 30 || fail "the installed program drew nothing"
stop_program
# An installed copy keeps its files in the user's application-data folder.
data=$(find "$WINEPREFIX/drive_c/users" -maxdepth 4 -type d -path '*AppData/Local/kaviro-remote' | head -1)
[ -n "$data" ] || fail "the installed program made no per-user data folder"

log "uninstalling with /S"
"$wine" "$programs/Uninstall.exe" /S >"$out/uninstall.out" 2>&1 || fail "the uninstaller failed"
"$server" -w
for _ in $(seq 30); do
    [ -e "$programs" ] || break
    sleep 1
done
[ ! -e "$programs" ] || fail "left behind: $(find "$programs" | head -5)"
left=$(find "$WINEPREFIX/drive_c" -iname '*.lnk' -ipath '*kaviro-remote*')
[ -z "$left" ] || fail "Start-menu entries left: $left"
if "$wine" reg query "$uninstall_key" >/dev/null 2>&1; then
    fail "still listed among installed programs"
fi
# The portable zip: unpacked anywhere, its programs run from there.
zip=$(ls "$build"/kaviro-remote-*-win64.zip | head -1)
unzip -q "$zip" -d "$out/portable"
portable=$(find "$out/portable" -name kaviro-cli.exe | head -1)
(cd "$(dirname "$portable")" && "$wine" kaviro-cli.exe --version) >"$out/portable.out" 2>&1
grep -q '^kaviro-cli ' "$out/portable.out" || fail "the portable kaviro-cli does not run"
echo "wine-installer: installed over $(basename "$previous") keeping the user's files, refused" \
    "while it ran; started, uninstalled; nothing left but the user's data folder;" \
    "the portable zip runs"
