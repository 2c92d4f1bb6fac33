#!/bin/bash
# e2e
# The player's files through whole runs of the real game under Xvfb, each
# ended by a terminate request (which saves as Esc does): an unreadable
# Setup.ini and scores.dat stay byte for byte (as root the game runs as an
# unprivileged user, so the files really cannot be read), temporaries left
# by killed saves are removed at start, and a damaged score file leaves a
# copy of itself beside the one the game writes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_game_binary
e2e_xvfb 1280 960

# copy_game NAME: a copy of the game and its data folder with no player files.
copy_game() {
    local dir="$E2E_TMP/$1"
    mkdir -p "$dir"
    cp "$BIN" "$dir/"
    cp -r "$E2E_BUILD/Files" "$dir/"
    rm -f "$dir/Files/Setup.ini" "$dir/Files/Debug.txt" "$dir/Files/237/complete.dat" "$dir/Files/237/scores.dat"
    RUN_DIR="$dir"
}

# run_game AS: starts the copy in $RUN_DIR (as user AS when given), waits
# for the end of the loading, sends a terminate request and waits for the
# end; leaves the status in $RC.
run_game() {
    local i
    e2e_start_game "$RUN_DIR" "$@"
    sleep 3  # the loading wait, then the title screen
    kill -TERM "$GAME_PID"
    for i in $(seq 1 60); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.5
    done
    kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the game did not end after a terminate request"
    wait "$GAME_PID"
    RC=$?
    GAME_PID=""
}

# --- unreadable settings and scores, stale temporaries --------------------
copy_game unreadable
F="$RUN_DIR/Files"
printf '[Graphics]\r\nFullscreen = False\r\nWidth=1024\r\nHeight=768\r\n\r\n[Audio]\r\nMaster = 17\r\n' >"$F/Setup.ini"
for i in $(seq 1 3000); do
    printf '%d|Player %d|0|%d|0|748973|0|0\r\n0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|0|1\r\n' \
        "$i" "$i" "$((1700000000000 + i))"
done >"$F/237/scores.dat"
cp "$F/Setup.ini" "$E2E_TMP/setup.orig"
cp "$F/237/scores.dat" "$E2E_TMP/scores.orig"
echo "half a save" >"$F/Setup.ini.tmp"
echo "half a save" >"$F/237/scores.dat.tmp"
echo "an older killed save" >"$F/237/scores.dat.tmp4242"
echo "not ours" >"$F/237/scores.dat.tmpfoo"
chmod 000 "$F/Setup.ini" "$F/237/scores.dat"
if [ "$(id -u)" -eq 0 ]; then
    # Root reads every file: the game runs as nobody, the files stay root's.
    command -v setpriv >/dev/null || e2e_fail "setpriv is needed to run the game unprivileged"
    chmod 755 "$E2E_TMP"
    chown -R nobody:nogroup "$RUN_DIR"
    chown root:root "$F/Setup.ini" "$F/237/scores.dat"
    run_game setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env \
        env DISPLAY="$DISPLAY" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null \
        LIBGL_ALWAYS_SOFTWARE=1 LSAN_OPTIONS="$LSAN_OPTIONS" HOME="$RUN_DIR"
else
    run_game
fi
chmod 644 "$F/Setup.ini" "$F/237/scores.dat"
[ "$RC" -eq 0 ] || { tail -20 "$RUN_DIR/stderr.log" >&2; e2e_fail "exit status $RC with files that are kept on purpose"; }
cmp -s "$F/Setup.ini" "$E2E_TMP/setup.orig" || e2e_fail "the unreadable Setup.ini was changed"
cmp -s "$F/237/scores.dat" "$E2E_TMP/scores.orig" || e2e_fail "the unreadable scores.dat was changed"
grep -q "Setup File cannot be read" "$F/Debug.txt" || e2e_fail "no debug line for the unreadable Setup.ini"
grep -q "scores.dat could not be opened" "$F/Debug.txt" || e2e_fail "no debug line for the unreadable scores.dat"
for t in "$F/Setup.ini.tmp" "$F/237/scores.dat.tmp" "$F/237/scores.dat.tmp4242"; do
    [ ! -e "$t" ] || e2e_fail "stale temporary $(basename "$t") was not removed"
done
[ -e "$F/237/scores.dat.tmpfoo" ] || e2e_fail "a file that is no temporary of a save was removed"

# --- a damaged score file ---------------------------------------------------
copy_game damaged
F="$RUN_DIR/Files"
python3 - "$F/237/scores.dat" <<'PY'
import random, sys
random.seed(15)
with open(sys.argv[1], "wb") as f:
    f.write(b"5|Ann|0|1700000000000|0|748973|0|0\r\n0\r\n")
    f.write(bytes(random.getrandbits(8) for _ in range(1 << 20)))
PY
cp "$F/237/scores.dat" "$E2E_TMP/damaged.orig"
run_game
[ "$RC" -eq 0 ] || { tail -20 "$RUN_DIR/stderr.log" >&2; e2e_fail "exit status $RC after saving over a damaged file"; }
cmp -s "$F/237/scores.dat.damaged" "$E2E_TMP/damaged.orig" || e2e_fail "no exact copy of the damaged scores.dat"
cmp -s "$F/237/scores.dat" "$E2E_TMP/damaged.orig" && e2e_fail "the damaged file was not rewritten"
grep -aq "|Ann|" "$F/237/scores.dat" || e2e_fail "the readable record of the damaged file was lost"
grep -q "lines that could not be read" "$F/Debug.txt" || e2e_fail "no debug line for the damaged scores.dat"
grep -q "the original is kept as scores.dat.damaged" "$F/Debug.txt" || e2e_fail "no debug line for the kept copy"
e2e_pass
