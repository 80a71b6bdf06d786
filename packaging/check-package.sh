#!/usr/bin/env bash
# The checks of the Debian package, one step per call so the test command counts each:
#   check-package.sh STEP BUILD-DIR
# "build" makes the package with cpack and unpacks it into BUILD-DIR/package-check/root; the
# other steps check that package. Each ends with one PASS or FAIL line.
set -uo pipefail

step=$1
work=$2/package-check
root=$work/root

fail() {
    echo "FAIL package $step: $*"
    exit 1
}
pass() {
    echo "PASS package $step: $*"
    exit 0
}
need() {
    command -v "$1" >/dev/null || fail "$1 is not installed (scripts/setup.sh installs it)"
}
package() {
    local debs=("$work"/kaviro-remote_*.deb)
    [ -f "${debs[0]}" ] || fail "no package built"
    deb=${debs[0]}
}

case $step in
build)
    need cpack
    need dpkg-deb
    rm -rf "$work"
    mkdir -p "$work"
    (cd "$2" && cpack -G DEB -B "$work") || fail "cpack -G DEB failed"
    package
    [[ $(basename "$deb") =~ ^kaviro-remote_[0-9][0-9.]*_[a-z0-9]+\.deb$ ]] \
        || fail "unexpected package name $(basename "$deb")"
    dpkg-deb -x "$deb" "$root" || fail "dpkg-deb -x failed"
    pass "$(basename "$deb") built and unpacked"
    ;;
desktop)
    need desktop-file-validate
    desktop-file-validate "$root/usr/share/applications/kaviro-remote.desktop" \
        || fail "desktop-file-validate reports problems"
    pass "desktop entry valid"
    ;;
metainfo)
    need appstreamcli
    appstreamcli validate --no-net "$root/usr/share/metainfo/kaviro-remote.metainfo.xml" \
        || fail "appstreamcli validate reports problems"
    pass "metainfo valid"
    ;;
lintian)
    need lintian
    package
    report=$(lintian "$deb" 2>&1)
    status=$?
    [ -n "$report" ] && echo "$report"
    errors=$(grep -c '^E:' <<<"$report")
    warnings=$(grep -c '^W:' <<<"$report")
    ((errors == 0)) || fail "lintian: $errors errors"
    ((status == 0)) || fail "lintian ended with status $status"
    pass "lintian: no errors, $warnings warnings"
    ;;
licence)
    # Free software under GPL-3.0-or-later, said the same way everywhere a user or a tool looks.
    source=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
    copyright=$root/usr/share/doc/kaviro-remote/copyright
    head -1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
        || fail "the copyright file is not in the machine-readable format"
    grep -qx 'License: GPL-3.0-or-later' "$copyright" || fail "the copyright file names no GPL-3.0-or-later"
    grep -qi 'all rights reserved' "$copyright" && fail "the copyright file reserves all rights"
    grep -q '<project_license>GPL-3.0-or-later</project_license>' \
        "$root/usr/share/metainfo/kaviro-remote.metainfo.xml" || fail "the metainfo names no project licence"
    cmp -s "$source/LICENSE" /usr/share/common-licenses/GPL-3 \
        || fail "LICENSE is not the full text of the GPL version 3"
    pass "GPL-3.0-or-later in LICENSE, the copyright file and the metainfo"
    ;;
cli)
    version=$("$root/usr/bin/kaviro-cli" --version) || fail "kaviro-cli --version failed"
    [[ $version =~ ^kaviro-cli\ [0-9] ]] || fail "kaviro-cli --version printed '$version'"
    home=$(mktemp -d)
    cwd=$(mktemp -d)
    sim_out=$(mktemp)
    sim=
    trap '[ -n "$sim" ] && kill "$sim" 2>/dev/null; wait; rm -rf "$home" "$cwd" "$sim_out"' EXIT
    data=$home/.local/share/kaviro-remote
    mkdir -p "$data/ports"
    "$root/usr/bin/kaviro-sim" --link "$data/ports/COM3" >"$sim_out" &
    sim=$!
    for _ in $(seq 50); do [ -L "$data/ports/COM3" ] && break; sleep 0.1; done
    [ -L "$data/ports/COM3" ] || fail "the emulated meter did not start"
    found=$(cd "$cwd" && env -u XDG_DATA_HOME HOME="$home" "$root/usr/bin/kaviro-cli" search)
    status=$?
    [ "$status" -eq 0 ] && [ "$found" = "COM3-> Model: KAVIRO-12 LT" ] \
        || fail "kaviro-cli search gave '$found' (status $status)"
    for folder in Channel Version Temp; do
        [ -d "$data/$folder" ] || fail "the per-user folder $folder was not created"
    done
    # One folder of each kind, as on Windows.
    for folder in channel version temp; do
        [ ! -e "$data/$folder" ] || fail "a second folder $folder was made beside its kind's"
    done
    [ -z "$(ls -A "$cwd")" ] || fail "kaviro-cli wrote into the working folder: $(ls -A "$cwd")"
    pass "$version finds the meter through ~/.local/share/kaviro-remote/ports"
    ;;
gui)
    need xvfb-run
    home=$(mktemp -d)
    cwd=$(mktemp -d)
    tmp=$(mktemp -d)
    trap 'rm -rf "$home" "$cwd" "$tmp"' EXIT
    # Stopped after three seconds; still running then means it started and stayed up.
    (cd "$cwd" && env -u XDG_DATA_HOME -u QT_QPA_PLATFORM HOME="$home" TMPDIR="$tmp" \
        xvfb-run -a -s '-screen 0 1280x1024x24' sh -c \
        '"$1" & pid=$!; sleep 3; kill -0 $pid || exit 1; kill $pid; wait $pid; exit 0' \
        sh "$root/usr/bin/kaviro-remote") || fail "the installed program did not stay up"
    [ -z "$(ls -A "$cwd")" ] || fail "the program wrote into the working folder: $(ls -A "$cwd")"
    [ -d "$home/.local/share/kaviro-remote/Channel" ] \
        || fail "the program did not make its per-user folders"
    pass "the installed program keeps its files in ~/.local/share/kaviro-remote"
    ;;
*)
    fail "unknown step"
    ;;
esac
