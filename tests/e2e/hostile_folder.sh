#!/bin/bash
# e2e
# The real game on a data folder someone has tampered with: links planted at
# the debug log and at the temporaries of saves, a FIFO at the debug log, a
# second copy of the game on the same folder, and a 100 MB completion file.
# Nothing outside Files/ is written, nothing blocks the start, a terminate
# request ends the game, and the second copy ends at once, touching nothing.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_game_binary
e2e_xvfb 1280 960

# game_window_up SECONDS: status 0 once the game's window exists.
game_window_up() {
    local i
    for i in $(seq 1 $(( $1 * 2 ))); do
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        [ -n "$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)" ] && return 0
        sleep 0.5
    done
    return 1
}

# start_in DIR: starts the copy in DIR into $GAME_PID.
start_in() {
    (cd "$1" && exec ./zavirezuz) >"$1/stdout.log" 2>"$1/stderr.log" &
    GAME_PID=$!
}

# terminate_game DIR: a terminate request; fails unless the game ends with
# status 0 within 20 s.
terminate_game() {
    kill -TERM "$GAME_PID"
    e2e_game_end 20
    [ "$GAME_RC" -ne 124 ] || e2e_fail "$2: the terminate request was not acted on"
    [ "$GAME_RC" -eq 0 ] || { tail -20 "$1/stderr.log" >&2; e2e_fail "$2: exit status $GAME_RC"; }
}

# --- links at the debug log and at the temporaries ------------------------
A="$E2E_TMP/links"
e2e_game_copy "$A" 800 600
echo "the player's own notes" >"$E2E_TMP/notes.txt"
cp "$E2E_TMP/notes.txt" "$E2E_TMP/notes.orig"
ln -s "$E2E_TMP/notes.txt" "$A/Files/Debug.txt"
ln -s "$E2E_TMP/planted-scores.dat" "$A/Files/237/scores.dat.tmp"
ln -s "$E2E_TMP/planted-setup.ini" "$A/Files/Setup.ini.tmp"
ln -s "$E2E_TMP/notes.txt" "$A/Files/237/complete.dat.tmp"
start_in "$A"
game_window_up 120 || { cat "$A/stderr.log" >&2; e2e_fail "links: no window"; }
sleep 3  # the loading wait, then the title screen
terminate_game "$A" links
cmp -s "$E2E_TMP/notes.txt" "$E2E_TMP/notes.orig" || e2e_fail "the file a link at Debug.txt points to was written"
[ -L "$A/Files/Debug.txt" ] || e2e_fail "the link at Debug.txt was replaced"
for f in planted-scores.dat planted-setup.ini; do
    [ ! -e "$E2E_TMP/$f" ] || e2e_fail "a save made $f outside the data folder through a planted link"
done
for t in Setup.ini.tmp 237/scores.dat.tmp 237/complete.dat.tmp; do
    [ ! -L "$A/Files/$t" ] || e2e_fail "the link at $t was not removed at start-up"
done
[ -f "$A/Files/Setup.ini" ] && [ -f "$A/Files/237/scores.dat" ] || e2e_fail "links: the saves at the end were not made"

# --- a FIFO at the debug log -----------------------------------------------
B="$E2E_TMP/fifo"
e2e_game_copy "$B" 800 600
mkfifo "$B/Files/Debug.txt"
start_in "$B"
game_window_up 120 || { cat "$B/stderr.log" >&2; e2e_fail "a FIFO at Debug.txt blocked the start"; }
terminate_game "$B" fifo
[ -p "$B/Files/Debug.txt" ] || e2e_fail "the FIFO at Debug.txt was replaced"

# --- two copies on one data folder -----------------------------------------
C="$E2E_TMP/two"
e2e_game_copy "$C" 800 600
e2e_start_game "$C"
FIRST_PID=$GAME_PID
cp "$C/Files/Debug.txt" "$E2E_TMP/first-log"
(cd "$C" && exec ./zavirezuz) >"$C/second.out" 2>"$C/second.err" &
SECOND_PID=$!
for i in $(seq 1 40); do
    kill -0 "$SECOND_PID" 2>/dev/null || break
    sleep 0.25
done
if kill -0 "$SECOND_PID" 2>/dev/null; then
    kill -9 "$SECOND_PID"
    e2e_fail "the second copy on the same data folder did not end"
fi
wait "$SECOND_PID"
RC2=$?
[ "$RC2" -eq 1 ] || e2e_fail "the second copy ended with status $RC2, not 1"
grep -q "Another copy of the game is already running" "$C/second.err" ||
    e2e_fail "the second copy did not say why it ended: $(cat "$C/second.err")"
cmp -s "$C/Files/Debug.txt" "$E2E_TMP/first-log" || e2e_fail "the second copy touched the first one's debug log"
GAME_PID=$FIRST_PID
terminate_game "$C" "two copies"
grep -q "Closing Up" "$C/Files/Debug.txt" || e2e_fail "the first copy's log lost its end"

# --- a 100 MB completion file ------------------------------------------------
D="$E2E_TMP/huge"
e2e_game_copy "$D" 800 600
python3 - "$D/Files/237/complete.dat" <<'PY'
import os, sys
# Mostly one date, with stretches of random bytes: a damaged file.
block = bytes([7, 3, 0xDA, 0x07, 0, 0]) * 100000 + os.urandom(600000)
with open(sys.argv[1], "wb") as f:
    for _ in range(100 * 1000 * 1000 // len(block)):
        f.write(block)
PY
e2e_start_game "$D"
PEAK=$(awk '/VmHWM/ {print int($2 / 1024)}' "/proc/$GAME_PID/status")
terminate_game "$D" "100 MB completion file"
# Before, the list of every record took 2.8 GB; the sanitizer build alone
# takes a few hundred MB.
[ "$PEAK" -lt 1200 ] || e2e_fail "a 100 MB completion file took $PEAK MB"
[ -f "$D/Files/237/complete.dat" ] || e2e_fail "the completion file was lost"

e2e_pass
