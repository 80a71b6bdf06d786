#!/usr/bin/env bash
# Each folder stands only on the floors below it:
#   1 base  <  2 link  <  3 transfer  <  4 plans, loggers, firmware (side by side)  <  5 app
# A ui/ or cli/ folder counts as its parent's floor. An include that runs up a floor, or from one
# subsystem of floor 4 into another, is listed and fails the check. The emulator, the tests, the
# benchmarks, the fuzz targets and the packaging may include anything.
set -euo pipefail
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
cd "$root"

floored=(base link transfer plans loggers firmware app)
files=$(find "${floored[@]}" -type f \( -name '*.cpp' -o -name '*.h' \) 2>/dev/null | sort)
[ -n "$files" ] || exit 0

# shellcheck disable=SC2086
awk '
BEGIN {
    floor["base"] = 1; floor["link"] = 2; floor["transfer"] = 3
    floor["plans"] = 4; floor["loggers"] = 4; floor["firmware"] = 4; floor["app"] = 5
}
/^[ \t]*#[ \t]*include[ \t]*"[^"\/]+\// {
    split(FILENAME, from, "/")
    target = $0
    sub(/^[^"]*"/, "", target)
    split(target, to, "/")
    reason = ""
    if (!(to[1] in floor))
        reason = to[1] "/ is no floor"
    else if (floor[to[1]] > floor[from[1]])
        reason = "runs up from " from[1] "/ (floor " floor[from[1]] ") to " to[1] "/ (floor " floor[to[1]] ")"
    else if (floor[to[1]] == 4 && floor[from[1]] == 4 && to[1] != from[1])
        reason = "runs across floor 4 from " from[1] "/ to " to[1] "/"
    if (reason != "") {
        print FILENAME ":" FNR ": " $0 "    <- " reason
        bad++
    }
}
END {
    if (bad) {
        print bad " include(s) break the floors: base < link < transfer < {plans, loggers, firmware} < app"
        exit 1
    }
}' $files
