#!/usr/bin/env bash
# The installer as a user runs it, silently, in a fresh Wine prefix: install with /S, start the
# installed program and take a picture of its main window, uninstall, and check that nothing of
# it is left (the per-user data folder it made stays: it holds the user's own files). Then the
# portable zip, unpacked, runs from its folder.
#   scripts/wine-installer.sh WINDOWS-BUILD OUT
set -euo pipefail

build=$(cd "$1" && pwd)
out=$2
source "$(dirname "${BASH_SOURCE[0]}")/wine-tools.sh"
installer=$(ls "$build"/kaviro-remote-*-win64.exe | head -1)
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
export WINEPREFIX=$out/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

log() { echo "wine-installer: $*" >&2; }
fail() {
    log "$*"
    exit 1
}

"$wine" wineboot --init >/dev/null 2>&1 || true
"$server" -w
programs="$WINEPREFIX/drive_c/Program Files/kaviro-remote"
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\kaviro-remote'

log "installing $(basename "$installer") with /S"
"$wine" "$installer" /S >"$out/install.out" 2>&1 || fail "the installer failed"
"$server" -w
for file in bin/kaviro-remote.exe bin/kaviro-cli.exe bin/Qt6Core.dll bin/platforms/qwindows.dll \
    Uninstall.exe; do
    [ -f "$programs/$file" ] || fail "not installed: $file"
done
find "$WINEPREFIX/drive_c" -iname '*.lnk' -ipath '*kaviro-remote*' >"$out/links"
grep -qi 'PC Remote Program.lnk' "$out/links" || fail "no Start-menu entry for the program"
grep -qi 'Uninstall.lnk' "$out/links" || fail "no Start-menu entry for the uninstaller"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 || fail "not listed among installed programs"
"$wine" "$programs/bin/kaviro-cli.exe" --version >"$out/version.out" 2>&1
grep -q '^kaviro-cli ' "$out/version.out" || fail "the installed kaviro-cli does not run"

log "starting the installed program on a virtual screen"
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
sleep 2
DISPLAY=$display "$wine" "$programs/bin/kaviro-remote.exe" >"$out/program.out" 2>&1 &
program=$!
pids+=("$program")
for _ in $(seq 60); do
    sleep 1
    [ -d "$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/kaviro-remote/Temp" ] && break
done
sleep 5
DISPLAY=$display import -window root "$out/main-window.png"
kill "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
"$server" -k 2>/dev/null || true
"$server" -w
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
echo "wine-installer: installed, started, uninstalled; nothing left but the user's data folder;" \
    "the portable zip runs"
