#!/usr/bin/env bash
# Starts the emulated meter linked as COM3 in a demo folder, then the program in that folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build build

demo="$root/build/demo"
mkdir -p "$demo/ports" "$demo/firmware"
# The meter's loaders beside the program, and a firmware file to add with "Add Upgrade File".
cp "$root"/sim/demo/load*.hex "$demo/"
cp "$root/sim/demo/281.k1lt" "$demo/firmware/"
trap stop_meters EXIT
start_meter "$root/build/kaviro-sim" "$demo/ports/COM3" "$demo/sim.out"
echo "Emulated meter (KAVIRO-12 LT) on $(head -n1 "$demo/sim.out"), linked as ports/COM3"

cd "$demo"
if [ -x "$root/build/kaviro-remote" ]; then
    echo "Press the \"Model\" button: the program finds the meter on COM3."
    if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
        "$root/build/kaviro-remote"
    else
        echo "No display: running the program under Xvfb (xvfb-run); it ends when the window is closed."
        xvfb-run -a -s "-screen 0 1280x1024x24" "$root/build/kaviro-remote"
    fi
else
    "$root/build/kaviro-cli" search
fi
