#!/bin/bash
# Games the bot won, replayed from the controls it held (wins/DATE.txt, made
# by `playtool DATE --bot --record`): each must reach the exit in the same
# frame with the same score, box, lists and generator state as when it was
# recorded (wins/DATE.expected: the last frame line and the result line).
# When a change alters the game's draws on purpose, re-record with the bot:
#   wins.sh PLAYTOOL --record
set -u
here="$(cd "$(dirname "$0")" && pwd)"
tool="${1:?usage: wins.sh PLAYTOOL [--record]}"
status=0
for script in "$here"/wins/*.txt; do
    date="$(basename "$script" .txt)"
    if [ "${2:-}" = --record ]; then
        "$tool" "$date" --bot --record "$script" --quiet --frames 200000
        "$tool" "$date" --script "$script" --frames 200000 | tail -2 >"$here/wins/$date.expected"
        continue
    fi
    got="$("$tool" "$date" --script "$script" --frames 200000 | tail -2)" ||
        { echo "FAIL: playtool $date exited with an error"; status=1; continue; }
    if [ "$got" != "$(cat "$here/wins/$date.expected")" ]; then
        echo "FAIL: $date replays differently:"
        echo "$got" | cut -c1-300
        status=1
    else
        echo "ok: $date $(echo "$got" | tail -1)"
    fi
done
[ $status -eq 0 ] && echo "PASS: winning replays"
exit $status
