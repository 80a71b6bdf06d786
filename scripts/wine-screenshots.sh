#!/usr/bin/env bash
# Pictures of the Windows build running under Wine on a virtual screen, with the emulated meter
# as COM5: the main window, and the datalogger index after it downloaded the meter's index.
#   scripts/wine-screenshots.sh LINUX-BUILD WINDOWS-BUILD OUT
set -euo pipefail

linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
out=$3
com=5
wine=${WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver
mkdir -p "$out"
out=$(cd "$out" && pwd)
export WINEPREFIX=${WINEPREFIX:-$out/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1 || true
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

base=$out/base
rm -rf "$base"
mkdir -p "$base"
printf 'PORT=%s\r\n[END]\r\n' "$com" >"$base/st.stg"
rm -f "$WINEPREFIX"/dosdevices/com*
"$linux/kaviro-sim" --link "$WINEPREFIX/dosdevices/com$com" >"$out/sim.out" 2>&1 &
pids+=($!)
display=:$((190 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 2
(cd "$base" && exec "$wine" "$windows/kaviro-remote.exe") >"$out/program.out" 2>&1 &
program=$!
pids+=("$program")
window=""
for _ in $(seq 60); do
    sleep 1
    window=$(xdotool search --name '^KAVIRO 6-12 LT$' 2>/dev/null | head -1) && [ -n "$window" ] && break
done
[ -n "$window" ] || { echo "wine-screenshots: the main window did not appear" >&2; exit 1; }
sleep 3
import -window root "$out/windows-main-window.png"

# Datalogger > Receive Logger: the index job runs in the transfer window, then the index shows.
xdotool windowactivate --sync "$window" 2>/dev/null || xdotool windowfocus --sync "$window"
xdotool key --window "$window" alt+d
sleep 1
xdotool key r
for _ in $(seq 60); do
    sleep 1
    xdotool search --name 'Datalogger' >/dev/null 2>&1 && break
done
sleep 4
import -window root "$out/windows-logger-index.png"
kill "$program" 2>/dev/null || true
"$server" -k 2>/dev/null || true
echo "wine-screenshots: $out/windows-main-window.png $out/windows-logger-index.png"
