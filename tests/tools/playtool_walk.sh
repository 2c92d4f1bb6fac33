#!/bin/bash
# The playtool trace of a walk on a real date: steps, a gem picked up with
# its burst, the Claw taken, a dirt cell dug through in four hits at 2 power
# each and then entered.
set -u
BUILD="${1:?build dir expected}"
HERE="$(cd "$(dirname "$0")" && pwd)"
TRACE="$(mktemp)"
trap 'rm -f "$TRACE"' EXIT
"$BUILD/playtool" 2026-12-01 --script "$HERE/walk_2026-12-01.txt" --frames 352 >"$TRACE" ||
    { echo "FAIL: playtool failed"; exit 1; }

fails=0
# expect FRAME FIELD VALUE...: the named fields of that frame's line.
expect() {
    local frame="$1"
    shift
    local line
    line="$(grep -m1 "^frame $frame " "$TRACE")"
    while [ $# -ge 2 ]; do
        local got
        got="$(awk -v f="$1" '{for (i = 1; i < NF; i++) if ($i == f) {print $(i + 1); exit}}' <<<"$line")"
        if [ "$got" != "$2" ]; then
            echo "frame $frame: $1 is '$got', expected '$2'"
            fails=$((fails + 1))
        fi
        shift 2
    done
}

NONE=0000000000000000
CLAW=0000010000000000
expect 1   px 241 py 227 oy -4 power 100 score 0 particles 0 gems 3647 badges $NONE
expect 16  px 241 py 226 ox 4 oy 0
expect 45  px 242 py 226 oy -60 gems 3647
# On the gem: 5 points, power and health full (slow burst), one gem less;
# the move down starts in the frame of arrival.
expect 46  px 242 py 225 oy 4 score 5 power 100 health 100 particles 8 gems 3646
expect 70  particles 8
expect 71  particles 0
expect 226 px 240 py 235 badges $CLAW
expect 286 px 242 py 237 ox 0 power 100
expect 288 power 98 ox 0
expect 302 power 98
expect 303 power 96
expect 318 power 94
expect 333 power 92 ox 0
expect 334 px 242 ox 4 power 92
expect 349 px 243 ox 0 py 237
expect 352 px 243 ox 0 power 92 score 5 gems 3646 badges $CLAW end 0
grep -q "^result end 0 frames 352 score 5$" "$TRACE" || { echo "result line: $(tail -1 "$TRACE")"; fails=$((fails + 1)); }

if [ $fails -ne 0 ]; then
    echo "FAIL: $fails checks of the trace"
    exit 1
fi
echo "PASS: playtool_walk"
