#!/bin/bash
# A range shared by worker processes prints what one process prints, byte
# for byte: the summaries of 2000 and 2001 (twelve chunks of dates for four
# workers, so a worker goes on writing its file while the parent reads an
# earlier chunk from it) with --jobs 4 against --jobs 1.
set -u
BUILD="${1:?build dir expected}"
ONE="$(mktemp)"
FOUR="$(mktemp)"
trap 'rm -f "$ONE" "$FOUR"' EXIT

# Both at once, to keep the test short.
"$BUILD/cavetool" 2000-01-01 2001-12-31 --jobs 1 >"$ONE" 2>/dev/null &
one=$!
"$BUILD/cavetool" 2000-01-01 2001-12-31 --jobs 4 >"$FOUR" 2>/dev/null || { kill "$one"; echo "FAIL: --jobs 4 failed"; exit 1; }
wait "$one" || { echo "FAIL: --jobs 1 failed"; exit 1; }
if [ "$(grep -c '^date ' "$ONE")" != 731 ]; then
    echo "FAIL: --jobs 1 printed $(grep -c '^date ' "$ONE") dates, not 731"
    exit 1
fi
if ! cmp -s "$ONE" "$FOUR"; then
    echo "FAIL: --jobs 4 differs from --jobs 1:"
    diff "$ONE" "$FOUR" | head -20
    exit 1
fi
echo "PASS: cavetool_jobs (731 dates)"
