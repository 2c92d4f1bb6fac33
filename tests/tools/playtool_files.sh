#!/bin/bash
# The replay tool keeps off the player's files and takes its arguments
# strictly:
# - a recorded win replayed (its exit step saves the completion), a bot's
#   game and a monkey's game leave every file and folder of the data folder
#   as it was (bytes, sizes, times) and create none; the tool's scratch copy
#   is gone when it ends;
# - a relative --script and --record are taken from the folder the tool was
#   started in;
# - bad arguments end it with status 2 and a line saying what is wrong;
# - a script of any size is read in bounded memory.
set -u
BUILD="$(cd "${1:?build dir expected}" && pwd)"
HERE="$(cd "$(dirname "$0")" && pwd)"
TOOL="$BUILD/playtool"
WIN="$HERE/../playtool/wins/2026-01-29"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fails=0
fail() {
    echo "FAIL: $*"
    fails=$((fails + 1))
}

# Every entry of the data folder with its kind, size and time, and every
# file's checksum.
snapshot() {
    (cd "$BUILD/Files" && find . -printf '%p %y %s %T@\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}
snapshot >"$tmp/before"
mkdir "$tmp/start" "$tmp/scratch"
cp "$WIN.txt" "$tmp/start/win.txt"

# The win, from a start folder with relative paths; the tool's scratch data
# folder goes into TMPDIR.
(cd "$tmp/start" && TMPDIR="$tmp/scratch" "$TOOL" 2026-01-29 --script win.txt --record again.txt --quiet \
    --frames 200000 >"$tmp/win.out" 2>"$tmp/win.err") || fail "the replayed win exited with $?: $(cat "$tmp/win.err")"
[ "$(cat "$tmp/win.out")" = "$(tail -n1 "$WIN.expected")" ] || fail "the win replays as: $(cat "$tmp/win.out")"
[ -f "$tmp/start/again.txt" ] || fail "a relative --record did not land in the start folder"
cmp -s "$tmp/start/again.txt" "$WIN.txt" || fail "the recorded controls differ from the replayed ones"
(cd "$tmp/start" && TMPDIR="$tmp/scratch" "$TOOL" 2026-01-29 --bot --quiet --frames 3000 >/dev/null) ||
    fail "the bot's game exited with $?"
TMPDIR="$tmp/scratch" "$TOOL" --monkey 7 --games 1 --frames 3000 >/dev/null || fail "the monkey's game exited with $?"
snapshot >"$tmp/after"
if ! cmp -s "$tmp/before" "$tmp/after"; then
    fail "the data folder changed:"
    diff "$tmp/before" "$tmp/after" | head -10
fi
[ -z "$(ls -A "$tmp/scratch")" ] || fail "scratch data folders left behind: $(ls "$tmp/scratch")"

# Bad arguments: status 2 and a message.
mkdir "$tmp/folder"
printf '1 jump\n' >"$tmp/bad.txt"
while IFS='|' read -r args message; do
    [ -n "$args" ] || continue
    eval "set -- $args"
    "$TOOL" "$@" >/dev/null 2>"$tmp/err"
    status=$?
    [ $status -eq 2 ] || fail "playtool $args: status $status, not 2"
    grep -q -- "$message" "$tmp/err" || fail "playtool $args: no \"$message\" in: $(head -1 "$tmp/err")"
done <<LIST
2026-01-29 --script "$tmp/folder"|not a regular file
2026-01-29 --script "$tmp/missing.txt"|not a regular file
2026-01-29 --script "$tmp/bad.txt"|line 1: unknown control
2026-01-29 --script|--script needs a value
--monkey abc --games 1|--monkey needs a whole number
--monkey 1|--monkey needs --games or --seconds
--monkey 1 --games 0|--games needs a whole number from 1
--monkey 1 --seconds 5s|--seconds needs a whole number from 1
2026-01-29 --frames -10|--frames needs a whole number from 1
2026-01-29 --frames 10x|--frames needs a whole number from 1
2026-01-29 --frames ""|--frames needs a whole number from 1
2026-01-29 --frames 99999999999|--frames needs a whole number from 1
2026-01-29 --res 100x|--res needs WxH
2026-01-29 --res 800x600x|--res needs WxH
2026-02-30|not a date
2026-1-29|not a date
2026-01-29 --fast|unknown option --fast
LIST

# Bounded memory: a line past the limit and a script of too many ranges are
# refused; 64 MB of comments take about the memory of no script at all.
head -c 10000000 /dev/zero | tr '\0' ' ' >"$tmp/long.txt"
"$TOOL" 2026-01-29 --script "$tmp/long.txt" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] && grep -q "line 1: longer than 4096 characters" "$tmp/err" || fail "a 10 MB line: $(cat "$tmp/err")"
seq 1000001 | sed 's/$/ up/' >"$tmp/many.txt"
"$TOOL" 2026-01-29 --script "$tmp/many.txt" >/dev/null 2>"$tmp/err"
[ $? -eq 2 ] && grep -q "line 1000001: more than 1000000 ranges" "$tmp/err" || fail "too many ranges: $(cat "$tmp/err")"
comment="# $(head -c 4000 /dev/zero | tr '\0' x)"
yes "$comment" | head -c 64000000 >"$tmp/huge.txt"
printf '1-5 up\n' >>"$tmp/huge.txt"
/usr/bin/time -f %M -o "$tmp/rss.none" "$TOOL" 2026-01-29 --frames 5 --quiet >/dev/null || fail "no script: status $?"
/usr/bin/time -f %M -o "$tmp/rss.huge" "$TOOL" 2026-01-29 --script "$tmp/huge.txt" --frames 5 --quiet >/dev/null ||
    fail "a 64 MB script: status $?"
none="$(tail -n1 "$tmp/rss.none")" huge="$(tail -n1 "$tmp/rss.huge")"
echo "max RSS: no script ${none} kB, 64 MB script ${huge} kB"
[ "$huge" -lt $((none + 16000)) ] || fail "a 64 MB script took $((huge - none)) kB more than none"

if [ $fails -ne 0 ]; then
    echo "FAIL: $fails checks"
    exit 1
fi
echo "PASS: playtool_files"
