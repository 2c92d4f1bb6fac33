#!/bin/bash
# e2e
# The end of a game in the real program under Xvfb: a start from the title
# screen, "Quit" through the pause menu, the Game Over banner, a name typed
# on the name entry screen, back on the title screen. "scores.dat" holds the
# record with that name and the quit mark as soon as the game has closed, so
# a process killed then keeps it; the next run shows it in the score panel.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_game_binary

W=1600
H=900
RUN="$E2E_TMP/run"
e2e_game_copy "$RUN" $W $H
SCORES="$RUN/Files/237/scores.dat"

shot() {
    import -window root "$1" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $1"
    return 0
}
press() { e2e_press "$1" 0.15 0.25; }

# start_game: runs the program and waits for its title screen.
start_game() {
    rm -f "$RUN/Files/Debug.txt"
    e2e_start_game "$RUN"
    sleep 3  # the loading wait and the title's slide-in
    e2e_focus_game
}

e2e_xvfb $W $H
start_game
shot "$E2E_TMP/a_title.png"

# Start (Button 1 of player 1: Z), a moment of play, then Esc, Down, Space:
# "Quit".
press z
sleep 3
shot "$E2E_TMP/b_game.png"
press Escape
sleep 1.5
shot "$E2E_TMP/c_pause.png"
press Down
press space
# The banner stands for 1.5 s: yellow letters in the middle of the screen.
sleep 0.6
shot "$E2E_TMP/d_banner.png"
yellow=$(e2e_count_colour "$E2E_TMP/d_banner.png" $((W / 2 - 300)) $((H / 2 - 80)) 600 160 255 255 0)
[ "${yellow:-0}" -gt 500 ] || e2e_fail "no Game Over banner ($yellow yellow pixels)"

# The name entry: the last name ("Player") is cleared and a new one typed.
sleep 2.5
shot "$E2E_TMP/e_name.png"
for i in $(seq 1 8); do press BackSpace; done
xdotool type --delay 150 "Tester"
sleep 0.3
shot "$E2E_TMP/f_typed.png"
press Return
sleep 2

# Back on the title screen, the record is already in the file: the game
# wrote it at its closing, not only at the program's exit.
[ -f "$SCORES" ] || e2e_fail "no scores.dat after the game"
python3 - "$SCORES" <<'PY' || e2e_fail "the score record is wrong"
import sys
lines = open(sys.argv[1], "rb").read().decode("latin-1").split("\r\n")[:-1]
recs = [lines[i].split("|") for i in range(0, len(lines), 2)]
mine = [r for r in recs if r[1] == "Tester"]
assert len(mine) == 1, recs
r = mine[0]
assert r[7] == "1", f"quit field {r[7]}"
print("record:", "|".join(r))
PY
shot "$E2E_TMP/g_title.png"
kill -9 "$GAME_PID"
wait "$GAME_PID" 2>/dev/null
GAME_PID=""
grep -q "Tester" "$SCORES" || e2e_fail "the record did not survive the killed process"

# A second run: the record stands in the score panel's ranking (white text
# in its rows), and the exit keeps it.
start_game
shot "$E2E_TMP/h_second.png"
rows=$(e2e_count_colour "$E2E_TMP/h_second.png" $((W - 330)) $((H / 2)) 320 60 255 255 255)
[ "${rows:-0}" -gt 40 ] || e2e_fail "no record in the score panel ($rows white pixels)"
press Escape
for i in $(seq 1 40); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.5
    press space
done
kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the game did not end after Esc and a key"
wait "$GAME_PID"
rc=$?
GAME_PID=""
[ $rc -eq 0 ] || e2e_fail "exit status $rc"
grep -q "Tester" "$SCORES" || e2e_fail "the record is gone after the exit"
e2e_pass
