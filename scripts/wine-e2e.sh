#!/usr/bin/env bash
# The command-line flows of the Windows build under Wine against the emulated meter, each file
# they write compared byte for byte with what the Linux build writes against the same meter.
#   scripts/wine-e2e.sh LINUX-BUILD WINDOWS-BUILD OUT
# The meter (kaviro-sim of the Linux build) sits on a pseudo-terminal that the Wine prefix sees
# as COM5 ($WINEPREFIX/dosdevices/com5) and the Linux run sees through ports/COM5.
set -euo pipefail
export LC_ALL=C

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
linux=$(cd "$1" && pwd)
windows=$(cd "$2" && pwd)
out=$3
com=5
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
export WINEPREFIX=${WINEPREFIX:-$out/wine} WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
rm -rf "$out/linux" "$out/windows" "$out/seed"
mkdir -p "$out"
out=$(cd "$out" && pwd)
trap stop_meters EXIT

# The meter's own plans, read once by the Linux build, become the group the flows send.
seed=$out/seed
mkdir -p "$seed/ports"
start_meter "$linux/kaviro-sim" "$seed/ports/COM$com" "$seed/sim.out"
(cd "$seed" && "$linux/kaviro-cli" --base-dir . receive-plans --port "$com" >"$seed/receive.out")
stop_meters
plans=$(cd "$seed/Temp" && ls ./*.ch6 | sed 's|^\./||' | sort)
[ -n "$plans" ] || { log "no plans received to seed the group"; exit 1; }

prepare() { # base
    local base=$1
    mkdir -p "$base/Channel" "$base/Temp"
    cp "$root/sim/demo/loaderF.hex" "$root/sim/demo/loadtwl.hex" "$root/sim/demo/281.k1lt" "$base/"
    for plan in $plans; do cp "$seed/Temp/$plan" "$base/Channel/"; done
    { printf '[FILES]\r\n'; for plan in $plans; do printf '%s\r\n' "$plan"; done; printf '[END]\r\n'; } \
        >"$base/Channel/group.tx6"
}

flows=(
    "search"
    "identify --port $com"
    "count-plans --port $com"
    "loggers index --port $com"
    "loggers get 2 --port $com"
    "loggers all --port $com"
    "receive-plans --port $com"
    "image group.tx6"
    "send-group group.tx6 --yes --port $com"
    "count-plans --port $com"
    "upgrade 281.k1lt --yes --port $com"
)

run_flows() { # side base command...
    local side=$1 base=$2
    shift 2
    local i=0 status
    for flow in "${flows[@]}"; do
        i=$((i + 1))
        # shellcheck disable=SC2086 # the flow is words
        set +e
        (cd "$base" && timeout 300 "$@" --base-dir . $flow) >"$out/$side-$i.out" 2>&1
        status=$?
        set -e
        echo "$status" >"$out/$side-$i.status"
        log "$side: $flow -> $status"
    done
}

# Linux: the meter through ports/COM5.
prepare "$out/linux"
mkdir -p "$out/linux/ports"
start_meter "$linux/kaviro-sim" "$out/linux/ports/COM$com" "$out/linux-sim.out"
run_flows linux "$out/linux" "$linux/kaviro-cli"
stop_meters
rm -rf "$out/linux/ports"

# Windows: the same meter as COM5 of the Wine prefix, no other COM port there.
[ -f "$WINEPREFIX/system.reg" ] || "$wine" wineboot --init >/dev/null 2>&1 || true
prepare "$out/windows"
rm -f "$WINEPREFIX"/dosdevices/com*
start_meter "$linux/kaviro-sim" "$WINEPREFIX/dosdevices/com$com" "$out/windows-sim.out"
run_flows windows "$out/windows" "$wine" "$windows/kaviro-cli.exe"
stop_meters
rm -f "$WINEPREFIX/dosdevices/com$com"

# What differs by nature: the log's date line and its measured times; paths in the outputs.
normalise() { # file
    case "$(basename "$1")" in
    chnl*.log | updt*.log)
        sed -E -e 's/^Dia =.*Hora=.*$/Dia = Hora=/' -e 's/Time=-?[0-9]+/Time=/' "$1" ;;
    *) cat "$1" ;;
    esac
}

failed=0
# Windows's folder names ignore case: "temp" (the working folder) and "Temp" (the settings' one
# beside it) are one folder there. Files are matched by their lower-case paths.
listing() { # base
    (cd "$1" && find . -type f | sort | awk '{ print tolower($0) "\t" $0 }' | sort -t "$(printf '\t')" -k1,1)
}
listing "$out/linux" >"$out/linux.files"
listing "$out/windows" >"$out/windows.files"
if ! diff -u <(cut -f1 "$out/linux.files") <(cut -f1 "$out/windows.files"); then
    log "the two runs wrote different files"
    failed=1
fi
compared=0
while IFS="$(printf '\t')" read -r _ linux_file windows_file; do
    compared=$((compared + 1))
    if ! cmp -s <(normalise "$out/linux/$linux_file") <(normalise "$out/windows/$windows_file"); then
        log "differs: $linux_file"
        cmp <(normalise "$out/linux/$linux_file") <(normalise "$out/windows/$windows_file") || true
        failed=1
    fi
done < <(join -t "$(printf '\t')" "$out/linux.files" "$out/windows.files")

# The printed outputs too, once line ends, the base folders and the path separators agree.
windows_base=$(printf 'Z:%s' "$out/windows" | tr / '\\')
printed() { # file base
    tr -d '\r' <"$1" | sed -e "s|$(printf '%s' "$2" | sed 's/[\\.|]/\\&/g')|BASE|g" \
        | tr '\\' / | sed -e 's|Z:/|/|g'
}
for i in $(seq ${#flows[@]}); do
    if [ "$(cat "$out/linux-$i.status")" != "$(cat "$out/windows-$i.status")" ]; then
        log "exit status differs for '${flows[$((i - 1))]}': linux $(cat "$out/linux-$i.status"), windows $(cat "$out/windows-$i.status")"
        failed=1
    fi
    if ! diff -u <(printed "$out/linux-$i.out" "$out/linux") \
        <(printed "$out/windows-$i.out" "$windows_base"); then
        log "the output of '${flows[$((i - 1))]}' differs"
        failed=1
    fi
    if [ "$(cat "$out/linux-$i.status")" != 0 ]; then
        log "'${flows[$((i - 1))]}' failed: $(tail -3 "$out/linux-$i.out")"
        failed=1
    fi
done
if ((failed)); then
    echo "wine-e2e: ${#flows[@]} flows, $compared files compared: FAILED"
    exit 1
fi
echo "wine-e2e: ${#flows[@]} flows, $compared files equal byte for byte"
