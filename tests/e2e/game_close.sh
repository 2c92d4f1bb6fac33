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

# prompt PNG: the white text of the start prompt across the middle of the
# screen (none in the cave).
prompt() { [ "$(e2e_count_colour "$1" $((W / 2 - 140)) $((H / 2 - 15)) 280 30 255 255 255)" -gt 400 ]; }
no_prompt() { ! prompt "$1"; }
# The pause menu's lines: "Continue" and "Quit" yellow while lit.
continue_lit() { [ "$(e2e_count_colour "$1" 162 392 263 43 255 255 0)" -gt 230 ]; }
quit_lit() { [ "$(e2e_count_colour "$1" 162 452 263 43 255 255 0)" -gt 90 ] && ! continue_lit "$1"; }
no_pause() { ! continue_lit "$1" && ! quit_lit "$1"; }
# The banner: yellow letters in the middle of the screen.
banner_yellow() { e2e_count_colour "$1" $((W / 2 - 300)) $((H / 2 - 80)) 600 160 255 255 0; }
banner() { [ "$(banner_yellow "$1")" -gt 500 ]; }
# The name entry: "Enter Your Name" in green above the middle.
name_entry() { [ "$(e2e_count_colour "$1" 425 318 750 63 0 255 0)" -gt 600 ]; }
no_name() { ! name_entry "$1"; }
# The score panel's ranking: white text in its rows.
ranked() { [ "$(e2e_count_colour "$1" $((W - 330)) $((H / 2)) 320 60 255 255 255)" -gt 40 ]; }

# start_game CHECK: runs the program and waits for its title screen, slid
# in far enough for CHECK, in $E2E_TMP/title.bmp.
start_game() {
    rm -f "$RUN/Files/Debug.txt"
    e2e_start_game "$RUN"
    e2e_focus_game
    e2e_wait_screen 60 "$E2E_TMP/title.bmp" "$1" || true
}

e2e_xvfb $W $H
start_game prompt
cp "$E2E_TMP/title.bmp" "$E2E_TMP/a_title.bmp"

# Start (Button 1 of player 1: Z), a moment of play, then Esc, Down, Space:
# "Quit". Each key held until the game has answered it.
e2e_press_until z "$E2E_TMP/b_game.bmp" prompt no_prompt 5 60 || e2e_fail "Z did not start a game"
sleep 3
e2e_press_until Escape "$E2E_TMP/c_pause.bmp" no_pause continue_lit 0.3 ||
    e2e_fail "Esc did not open the pause menu with Continue lit"
e2e_press_until Down "$E2E_TMP/c_quit.bmp" continue_lit quit_lit || e2e_fail "Down did not light Quit"
# The banner stands for 1.5 s: looks at BMP screenshots, quick to write.
e2e_press_until space "$E2E_TMP/d_banner.bmp" quit_lit banner 0.3 || true
yellow=$(banner_yellow "$E2E_TMP/d_banner.bmp")
[ "${yellow:-0}" -gt 500 ] || e2e_fail "no Game Over banner ($yellow yellow pixels)"

# The name entry (it empties the key queue when it opens): the last name
# ("Player") is cleared and a new one typed.
e2e_wait_screen 30 "$E2E_TMP/e_name.bmp" name_entry || e2e_fail "no name entry after the banner"
for i in $(seq 1 8); do press BackSpace; done
xdotool type --delay 150 "Tester"
sleep 0.3
shot "$E2E_TMP/f_typed.png"
e2e_press_until Return "$E2E_TMP/f_closed.bmp" name_entry no_name 0.3 || e2e_fail "Return did not end the name entry"
e2e_wait_screen 60 "$E2E_TMP/title.bmp" prompt || e2e_fail "no title screen after the name entry"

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
start_game ranked
cp "$E2E_TMP/title.bmp" "$E2E_TMP/h_second.bmp"
rows=$(e2e_count_colour "$E2E_TMP/h_second.bmp" $((W - 330)) $((H / 2)) 320 60 255 255 255)
[ "${rows:-0}" -gt 40 ] || e2e_fail "no record in the score panel ($rows white pixels)"
e2e_end_program "$RUN"
grep -q "Tester" "$SCORES" || e2e_fail "the record is gone after the exit"
e2e_pass
