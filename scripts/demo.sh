#!/usr/bin/env bash
# Starts the emulated meter linked as COM3 in a demo folder, then the program in that folder.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/setup.sh"
configure_and_build build

demo="$root/build/demo"
mkdir -p "$demo/ports"
# Sending a channel plan group starts the meter's loader; the real loader files come with the
# meter, the emulated meter takes any Intel-HEX lines, so the demo writes a small stand-in.
for loader in loaderF.hex loadtwl.hex; do
    [ -e "$demo/$loader" ] || printf '%s\r\n' \
        ':100000005A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A50' \
        ':100010005A5A5A5A5A5A5A5A5A5A5A5A5A5A5A5A40' ':00000001FF' >"$demo/$loader"
done
"$root/build/kaviro-sim" --link "$demo/ports/COM3" >"$demo/sim.out" &
sim=$!
trap 'kill $sim 2>/dev/null || true' EXIT
for _ in $(seq 50); do [ -s "$demo/sim.out" ] && break; sleep 0.1; done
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
