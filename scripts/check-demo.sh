#!/usr/bin/env bash
# The demo on a finished build: it installs nothing and the program is running within 5 s.
# Registered only for the build folder the demo builds (build/, RelWithDebInfo): anywhere else the
# demo would start a whole new build, so a mismatch here is a fault of the registration.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
binary=$(cd "$1" && pwd)
[ "$binary" = "$root/build" ] || { echo "demo builds $root/build, tests run in $binary"; exit 1; }
# The demo configures its build as RelWithDebInfo: another type would mean a whole new build.
grep -qx "CMAKE_BUILD_TYPE:STRING=RelWithDebInfo" "$binary/CMakeCache.txt" \
    || { echo "build folder not configured as the demo configures it"; exit 1; }

work=$(mktemp -d)
demo_pid=""
cleanup() {
    [ -n "$demo_pid" ] && kill -- "-$demo_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# apt-get and sudo that only leave a mark: any call is a failure.
mkdir "$work/bin"
for tool in apt-get sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\nexit 1\n' "$tool" "$work" >"$work/bin/$tool"
    chmod +x "$work/bin/$tool"
done

start=$(date +%s%N)
PATH="$work/bin:$PATH" setsid "$root/scripts/demo.sh" >"$work/out" 2>&1 </dev/null &
demo_pid=$!
up=""
while (($(date +%s%N) - start < 5000000000)); do
    # The program is up when a process of the demo's group runs it from the build.
    if pgrep -g "$demo_pid" -f "^$root/build/kaviro-remote" >/dev/null; then
        up=yes
        break
    fi
    kill -0 "$demo_pid" 2>/dev/null || break
    sleep 0.1
done
elapsed=$((($(date +%s%N) - start) / 1000000))
status=0
if [ -s "$work/calls" ]; then
    echo "the demo called: $(cat "$work/calls")"
    status=1
fi
if [ -z "$up" ]; then
    echo "the program was not running after ${elapsed} ms; the demo said:"
    cat "$work/out"
    status=1
else
    echo "the program was running after ${elapsed} ms"
fi
exit $status
