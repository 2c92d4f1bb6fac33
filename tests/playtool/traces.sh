#!/bin/bash
# The replay tool's lines are a function of the date and the script alone:
#   traces.sh PLAYTOOL          two runs of every case print the same bytes,
#                               and the same as the trace in golden/, which a
#                               Release build printed (make_golden.sh)
#   traces.sh PLAYTOOL --write  writes golden/ from this playtool
set -u
here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:?usage: traces.sh PLAYTOOL [--write]}"
write="${2:-}"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
status=0
while read -r date res frames; do
    case "$date" in ''|'#'*) continue ;; esac
    name="${date}_${res}"
    for run in 1 2; do
        "$tool" "$date" --res "$res" --frames "$frames" --script "$here/walk.txt" >"$tmp/$name.$run" ||
            { echo "FAIL: playtool $date --res $res exited with $?"; exit 1; }
    done
    if ! cmp -s "$tmp/$name.1" "$tmp/$name.2"; then
        echo "FAIL: $name: two runs differ"
        diff "$tmp/$name.1" "$tmp/$name.2" | head -5
        status=1
        continue
    fi
    if [ "$write" = --write ]; then
        cp "$tmp/$name.1" "$here/golden/$name.txt"
        echo "wrote golden/$name.txt ($(wc -l <"$tmp/$name.1") lines)"
    elif ! cmp -s "$tmp/$name.1" "$here/golden/$name.txt"; then
        echo "FAIL: $name differs from the Release build's trace golden/$name.txt:"
        diff "$here/golden/$name.txt" "$tmp/$name.1" | head -6
        status=1
    fi
done <"$here/cases.txt"
[ $status -eq 0 ] && echo "PASS: playtool traces"
exit $status
