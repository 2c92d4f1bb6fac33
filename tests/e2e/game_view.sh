#!/bin/bash
# e2e
# A game from the title screen on the real backend: the start key binding
# (Z) starts the chosen date; the cave shows with the box at the centre of
# the screen; Button 4 (V) held opens the minimap over the screen with the
# start region in green; Esc opens the pause menu and "Quit" ends the game
# (the banner, then Return on the name entry) and goes back to the title
# screen, where a new start plays again. Esc on the title and a
# key on the closing screen end the program with status 0. Window 1280 x
# 720: the virtual screen is 1600 x 900 at 0.8 window pixels a unit.
# Screenshots stay in the scratch folder with E2E_KEEP=1.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_game_binary
command -v python3 >/dev/null || e2e_fail "python3 is needed"

W=1280 H=720
e2e_xvfb $W $H
RUN="$E2E_TMP/run"
e2e_game_copy "$RUN" $W $H

shot() {
    import -window root "$E2E_TMP/$1" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $E2E_TMP/$1"
    return 0
}

# The box's own colour at its centre, from the data folder's boxes.png.
read -r BR BG BB <<<"$(e2e_pixel "$RUN/Files/237/boxes.png" 31 31)"

# prompt PNG: status 0 when the white text of the start prompt lies across
# the middle of the screen (about 1000 white pixels; none in the cave).
prompt() {
    [ "$(e2e_count_colour "$1" $(( W / 2 - 140 )) $(( H / 2 - 15 )) 280 30 255 255 255)" -gt 400 ]
}

# The pause menu's lines (virtual 1600 x 900 at 0.8): "Continue" and "Quit"
# yellow while lit.
continue_lit() { [ "$(e2e_count_colour "$1" 130 314 210 34 255 255 0)" -gt 150 ]; }
quit_lit() {
    [ "$(e2e_count_colour "$1" 130 362 210 34 255 255 0)" -gt 60 ] && ! continue_lit "$1"
}
no_pause() { ! continue_lit "$1" && ! quit_lit "$1"; }
# The name entry: "Enter Your Name" in green above the middle (virtual y 350).
name_entry() { [ "$(e2e_count_colour "$1" 340 255 600 50 0 255 0)" -gt 400 ]; }
no_name() { ! name_entry "$1"; }

# title_up: waits for the title screen, after the loading (the debug log's
# last line of it) and with its start prompt (60 s at most).
title_up() {
    local i
    for i in $(seq 1 120); do
        kill -0 "$GAME_PID" 2>/dev/null || { tail -20 "$RUN/stderr.log" >&2; e2e_fail "the game ended"; }
        if grep -q "Finished Loading" "$RUN/Files/Debug.txt" 2>/dev/null; then
            import -window root "$E2E_TMP/wait.png" 2>/dev/null && prompt "$E2E_TMP/wait.png" && return 0
        fi
        sleep 0.5
    done
    return 1
}

no_prompt() { ! prompt "$1"; }

# The box rests with its top-left corner at the screen centre (virtual 800,
# 450): its centre lies at window (665, 385).
box_centre() { e2e_expect_pixel "$1" 665 385 "$BR" "$BG" "$BB" 12; }

# in_game NAME: starts the chosen date with Z (held until the title screen
# has gone) and checks the cave view.
in_game() {
    e2e_press_until z "$E2E_TMP/$1.png" prompt no_prompt 5 60 || e2e_fail "$1: the start prompt is still shown"
    e2e_wait_screen 20 "$E2E_TMP/$1.png" box_centre || true
    box_centre "$E2E_TMP/$1.png" || e2e_fail "$1: no box at the centre"
    prompt "$E2E_TMP/$1.png" && e2e_fail "$1: the start prompt is still shown"
    # No backdrop of the title screen: the corners hold the cave.
    local c
    c=$(e2e_count_colour "$E2E_TMP/$1.png" 0 0 200 200 0 0 60)
    [ "$c" -lt 2000 ] || e2e_fail "$1: the title's backdrop in the corner ($c pixels)"
}

# quit_game NAME: Esc opens the pause menu with "Continue" lit; Down and
# Space choose "Quit"; after the banner's wait Return ends the name entry,
# and the title screen comes back.
quit_game() {
    # The menu opens once Esc is released: a short hold, made again when missed.
    e2e_press_until Escape "$E2E_TMP/$1_pause.png" no_pause continue_lit 0.3 || true
    local y
    y=$(e2e_count_colour "$E2E_TMP/$1_pause.png" 130 314 210 34 255 255 0)
    [ "$y" -gt 150 ] || e2e_fail "$1: no pause menu with Continue lit ($y yellow pixels)"
    e2e_press_until Down "$E2E_TMP/$1_quit.png" continue_lit quit_lit ||
        e2e_fail "$1: Down in the pause menu did not light Quit"
    e2e_press_until space "$E2E_TMP/$1_banner.png" quit_lit no_pause ||
        e2e_fail "$1: Space on Quit did not close the pause menu"
    # The name entry empties the key queue when it opens: Return after it shows.
    e2e_wait_screen 30 "$E2E_TMP/$1_name.png" name_entry || e2e_fail "$1: no name entry after the banner"
    e2e_press_until Return "$E2E_TMP/$1_name.png" name_entry no_name 0.3 ||
        e2e_fail "$1: Return did not end the name entry"
    title_up || e2e_fail "$1: no title screen after Quit"
    shot "$1_title.png"
}

(cd "$RUN" && exec ./zavirezuz) >"$RUN/stdout.log" 2>"$RUN/stderr.log" &
GAME_PID=$!
title_up || e2e_fail "no title screen after 60 s"
WID=$(xdotool search --name "Zavirezuz" | head -n 1)
[ -n "$WID" ] || e2e_fail "no window titled with the game's name"
xdotool windowfocus "$WID" 2>/dev/null
xdotool mousemove $(( W - 4 )) 4
# Slid in, the pointer off the start prompt.
title_up || e2e_fail "no title screen after the pointer moved"

in_game first
# Button 4 held: the minimap grows to the screen height (virtual x from 700,
# window from 560), opaque, the start region in (0, 153, 0).
# Grown: opaque green, and as much of it as on the last look (the growth of
# 32 units a frame has stopped at the screen height).
LAST_GREEN=""
grown() {
    local c
    c=$(e2e_count_colour "$1" 560 0 720 720 0 153 0)
    [ "$c" -gt 100 ] && [ "$c" = "$LAST_GREEN" ]
    local ok=$?
    LAST_GREEN=$c
    return $ok
}
shrunk() { [ "$(e2e_count_colour "$1" 560 220 500 500 0 153 0)" -lt 20 ]; }
xdotool keydown v
e2e_wait_screen 20 "$E2E_TMP/minimap.png" grown
xdotool keyup v
green=$(e2e_count_colour "$E2E_TMP/minimap.png" 560 0 720 720 0 153 0)
[ "$green" -gt 100 ] || e2e_fail "no visited region on the grown minimap ($green green pixels)"
e2e_wait_screen 20 "$E2E_TMP/minimap_back.png" shrunk
back=$(e2e_count_colour "$E2E_TMP/minimap_back.png" 560 220 500 500 0 153 0)
[ "$back" -lt 20 ] || e2e_fail "the minimap did not shrink back ($back green pixels below its rest size)"
quit_game first

in_game second
quit_game second

e2e_end_program "$RUN"
e2e_pass
