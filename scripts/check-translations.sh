#!/usr/bin/env bash
# Fails when a translation file is out of date with the code (lupdate on a copy would change it)
# or holds a text without a finished translation. "update_translations" in the build brings the
# files up to date; then every new text needs its translation.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
[ -x "$lupdate" ] || lupdate=$(command -v lupdate)

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
# The sources and options the build gives lupdate.
find base link transfer plans loggers firmware app -type f \( -name '*.cpp' -o -name '*.h' \) \
    | sort >"$tmp/sources"
status=0
for ts in translations/*.ts; do
    copy="$tmp/$(basename "$ts")"
    cp "$ts" "$copy"
    "$lupdate" -silent -no-obsolete -locations none -I "$root" "@$tmp/sources" -ts "$copy"
    if ! cmp -s "$ts" "$copy"; then
        echo "$ts is out of date with the code (build the target update_translations):"
        diff -u "$ts" "$copy" | head -40
        status=1
    fi
    # An unfinished text, or a finished one left empty.
    if grep -n -E 'type="unfinished"|<translation>(</translation>)?$|<translation></translation>' \
        "$ts"; then
        echo "$ts has texts without a finished translation (above)"
        status=1
    fi
done
exit $status
