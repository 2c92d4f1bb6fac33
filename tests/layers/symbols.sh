#!/bin/bash
# Fails when an external symbol is defined strongly in more than one object
# of the given static libraries (two layers, or two files of one layer,
# defining the same function or global): a binary that links both fails
# with a multiple definition, or silently takes one of them.
# Usage: symbols.sh <nm> <library.a>...
set -u
nm=${1:?nm}
shift
[ $# -gt 0 ] || { echo "no libraries given"; exit 2; }

table=$(mktemp)
trap 'rm -f "$table"' EXIT
for lib in "$@"; do
    [ -f "$lib" ] || { echo "missing library $lib"; exit 2; }
    # With -A each line reads "lib.a:member.o:address type name". Weak (W,
    # V), common (C) and unique (u) symbols may stand in several objects.
    "$nm" -A -g --defined-only "$lib" |
        awk -v lib="$(basename "$lib")" 'NF == 3 && $2 ~ /^[TDBRG]$/ {
            n = split($1, part, ":")
            print $3, lib ":" part[n - 1] }' >>"$table"
done
dups=$(sort "$table" | awk '{ n[$1]++; where[$1] = where[$1] " " $2 }
    END { for (s in n) if (n[s] > 1) print s ":" where[s] }' | sort)
if [ -n "$dups" ]; then
    echo "symbols defined more than once:"
    while IFS= read -r d; do
        sym=${d%%:*}
        echo "  $(c++filt "$sym" 2>/dev/null || echo "$sym") in${d#*:}"
    done <<<"$dups"
    exit 1
fi
echo "no symbol is defined twice in $# libraries"
