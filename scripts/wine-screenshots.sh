#!/usr/bin/env bash
# Pictures of the Windows build running under Wine on a virtual screen, with the emulated meter
# as COM5: the main window, and the datalogger index after it downloaded the meter's index.
#   scripts/wine-screenshots.sh LINUX-BUILD WINDOWS-BUILD OUT
set -euo pipefail

linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
out=$3
com=5
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
mkdir -p "$out"
out=$(cd "$out" && pwd)
# A prefix of its own: one whose server started without a display would draw nothing.
use_wine_prefix "$out/wine"
"$server" -w
pids=()
trap 'stop_meters; for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

base=$out/base
rm -rf "$base"
mkdir -p "$base"
printf 'PORT=%s\r\n[END]\r\n' "$com" >"$base/st.stg"
rm -f "$WINEPREFIX"/dosdevices/com*
start_meter "$linux/kaviro-sim" "$WINEPREFIX/dosdevices/com$com" "$out/sim.out"
start_xvfb 190
pids+=("$xvfb_pid")
export DISPLAY=$display
# Wine's own desktop draws the window frames that a bare X server has no manager for.
(cd "$base" && exec "$wine" explorer /desktop=kaviro,1024x768 "$windows/kaviro-remote.exe") \
    >"$out/program.out" 2>&1 &
program=$!
pids+=("$program")
desktop=""
for _ in $(seq 60); do
    sleep 1
    desktop=$(xdotool search --name 'Wine desktop' 2>/dev/null | head -1) && [ -n "$desktop" ] && break
done
[ -n "$desktop" ] || fail "the program did not start"
# Drawn once the screen is no longer all black.
for _ in $(seq 60); do
    sleep 1
    import -window root "$out/windows-main-window.png"
    [ "$(convert "$out/windows-main-window.png" -format '%[fx:mean>0.1]' info:)" = 1 ] && break
done
wait_screen_settles "$display" "$out/windows-main-window.png" 30 \
    || fail "the main window did not settle"

# A second copy: the named mutex is taken, so it shows only its message and ends with 1 once
# that is answered; the first copy goes on.
(cd "$base" && exec "$wine" "$windows/kaviro-remote.exe") >"$out/second.out" 2>&1 &
second=$!
pids+=("$second")
# The first copy flashes its title bar at the knock: only what lies below it must settle.
below_title=1024x750+0+18
wait_screen_settles "$display" "$out/windows-second-copy.png" 30 "$out/windows-main-window.png" 2 \
    "$below_title" || fail "the second copy showed nothing"
kill -0 "$second" 2>/dev/null || fail "the second copy did not wait"
xdotool mousemove --window "$desktop" 688 391 click 1
status=0
wait "$second" || status=$?
[ "$status" = 1 ] || fail "the second copy ended with $status, not 1"
kill -0 "$program" 2>/dev/null || fail "the first copy ended"

# The "Datalogger" tool button opens the index window; its "Receive Index" runs the index job
# in the transfer window, then the index shows.
import -window root "$out/before-index.png"
xdotool mousemove --window "$desktop" 104 69 click 1
wait_screen_settles "$display" "$out/index-window.png" 30 "$out/before-index.png" 2 \
    "$below_title" || fail "the index window did not open"
xdotool mousemove --window "$desktop" 700 143 click 1
# The transfer window comes and goes first: the index is what stays still for three seconds.
wait_screen_settles "$display" "$out/windows-logger-index.png" 60 "$out/index-window.png" 6 \
    "$below_title" || fail "the index was not received"
rm -f "$out/before-index.png" "$out/index-window.png"
kill "$program" 2>/dev/null || true
"$server" -k 2>/dev/null || true
echo "wine-screenshots: $out/windows-main-window.png $out/windows-logger-index.png"
