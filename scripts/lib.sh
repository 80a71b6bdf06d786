# What the scripts share, sourced by each: the tree's root, messages, installing what is missing,
# the compiler cache, waiting for something to be ready instead of sleeping, the emulated meter,
# a virtual screen and Wine.
# shellcheck shell=bash

kaviro_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

# "windows.sh: ..." on stderr, named after the script that runs.
log() { echo "$(basename "$0"): $*" >&2; }
fail() {
    log "$*"
    exit 1
}

# Runs a command as root: directly when this is root, else through sudo.
as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs those of the Debian packages that are not installed yet; nothing when all are.
#   install_missing [--no-install-recommends] PACKAGE...
install_missing() {
    local options=()
    if [ "${1:-}" = "--no-install-recommends" ]; then
        options+=("$1")
        shift
    fi
    local missing=() package
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
            || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    log "installing ${missing[*]}"
    as_root apt-get update -qq
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${options[@]}" \
        "${missing[@]}"
}

# Compiler caches are shared between checkouts of the tree wherever they lie.
use_ccache() {
    export CCACHE_BASEDIR="$kaviro_root" CCACHE_NOHASHDIR=true
}

# Waits until the command succeeds, trying every tenth of a second; false after SECONDS.
#   wait_until SECONDS COMMAND...
wait_until() {
    local limit=$1
    shift
    local end=$((SECONDS + limit))
    until "$@"; do
        ((SECONDS < end)) || return 1
        sleep 0.1
    done
}

# True when two pictures are the same but for a few dozen pixels (a caret, a focus frame's dots
# and a corner of a frame may blink), within AREA (a geometry such as 1024x750+0+18) when one
# is given.
same_pictures() {
    local a=$1 b=$2 area=${3:-}
    if [ -n "$area" ]; then
        convert "$a" -crop "$area" +repage "$a.area.png"
        convert "$b" -crop "$area" +repage "$b.area.png"
        a=$a.area.png b=$b.area.png
    fi
    local differing
    differing=$(compare -metric AE "$a" "$b" null: 2>&1 || true)
    [ -z "$area" ] || rm -f "$a" "$b"
    [[ $differing =~ ^[0-9]+$ ]] && ((differing <= 32))
}

# Pictures the screen of DISPLAY into FILE once it has settled: changed from BEFORE (when given)
# and the same in STILL + 1 pictures in a row (2 unless told), half a second apart, looking only
# at AREA when one is given; false after SECONDS.
#   wait_screen_settles DISPLAY FILE SECONDS [BEFORE [STILL [AREA]]]
wait_screen_settles() {
    local screen=$1 file=$2 before=${4:-} still=${5:-2} area=${6:-} last="" same=0
    local end=$((SECONDS + $3)) shot="$2.next.png"
    while ((SECONDS < end)); do
        DISPLAY=$screen import -window root "$shot"
        if [ -n "$before" ] && same_pictures "$before" "$shot" "$area"; then
            same=0
        elif [ -n "$last" ] && same_pictures "$last" "$shot" "$area"; then
            same=$((same + 1))
        else
            same=0
        fi
        mv "$shot" "$file"
        last=$file
        ((same < still)) || return 0
        sleep 0.5
    done
    return 1
}

# kaviro-sim on a pseudo-terminal linked at LINK, what it says into OUT; back once the link is
# there and the meter has said where it sits. Its process goes into meter_pids.
#   start_meter SIM-PROGRAM LINK OUT [SIM-OPTIONS...]
meter_pids=()
start_meter() {
    local program=$1 link=$2 output=$3
    shift 3
    "$program" --link "$link" "$@" >"$output" 2>&1 &
    meter_pids+=($!)
    wait_until 10 test -s "$output" -a -e "$link" \
        || fail "the emulated meter did not start: $(cat "$output")"
}
stop_meters() {
    local pid
    for pid in "${meter_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${meter_pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    meter_pids=()
}

# A virtual screen of 1024x768 on a display of its own; back once it takes clients. Sets
# `display` and `xvfb_pid`.
start_xvfb() {
    local first=${1:-90}
    display=:$((first + RANDOM % 100))
    Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
    # shellcheck disable=SC2034 # for the caller
    xvfb_pid=$!
    wait_until 10 test -S "/tmp/.X11-unix/X${display#:}" || fail "Xvfb did not start on $display"
}

# Where Wine is: Debian's wine64 and the wineserver beside it (WINE names another wine).
wine=${WINE:-/usr/lib/wine/wine64}
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine || echo wine64)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=wineserver

# A Wine prefix in the folder, quiet, without the .NET and HTML installers; made when missing.
#   use_wine_prefix FOLDER
use_wine_prefix() {
    export WINEPREFIX=$1 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    [ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1 || true
}
