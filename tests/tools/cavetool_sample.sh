#!/bin/bash
# The level set-up of a sample of dates of 1990 to 2030 against their
# summaries as locked in cavetool_sample.txt, byte for byte: four days in a
# row from each year (month and day moving from year to year, so every
# weekday and month comes up), the dates that draw the most, and the turns
# of year and leap days. Run with --write to lock the summaries anew.
set -u
BUILD="${1:?build dir expected}"
HERE="$(cd "$(dirname "$0")" && pwd)"
GOLDEN="$HERE/cavetool_sample.txt"
OUT="$(mktemp)"
trap 'rm -f "$OUT"' EXIT

ranges=()
for year in $(seq 1990 2030); do
    month=$(( (year % 12) + 1 ))
    day=$(( (year * 7) % 25 + 1 ))
    first=$(printf '%04d-%02d-%02d' "$year" "$month" "$day")
    last=$(date -u -d "$first + 3 days" +%F) || { echo "FAIL: no date after $first"; exit 1; }
    ranges+=("$first $last")
done
ranges+=("2026-10-31 2026-10-31" "2029-07-07 2029-07-07" "1999-12-31 2000-01-01" "2000-02-28 2000-03-01"
         "2024-02-29 2024-02-29" "2030-12-31 2030-12-31")

for r in "${ranges[@]}"; do
    # shellcheck disable=SC2086
    "$BUILD/cavetool" $r --jobs 1 >>"$OUT" 2>/dev/null || { echo "FAIL: cavetool $r failed"; exit 1; }
done

if [ "${2:-}" = "--write" ]; then
    cp "$OUT" "$GOLDEN"
    echo "wrote $GOLDEN ($(grep -c '^date ' "$GOLDEN") dates)"
    exit 0
fi
if ! cmp -s "$OUT" "$GOLDEN"; then
    echo "FAIL: summaries differ from $GOLDEN:"
    diff "$GOLDEN" "$OUT" | head -40
    exit 1
fi
echo "PASS: cavetool_sample ($(grep -c '^date ' "$OUT") dates)"
