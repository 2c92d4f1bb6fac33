#!/bin/bash
# e2e
# The real game's start-up and title screen under Xvfb: window title, the
# title screen after the splash and the engine test, the calendar with a
# fixture completion file, date moves across a month and a year, no start
# prompt on a future date, Esc through the closing screen with status 0;
# at the three virtual resolutions (by the window size in Setup.ini).
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary
command -v python3 >/dev/null || e2e_fail "python3 is needed to lay out the calendar"

# One key press long enough for a frame to see it held, then released.
press() { e2e_press "$1" 0.12 0.12; }

# step U|D|L|R: one arrow key press, held until the chosen cell has moved one
# step from the date in $D $M $Y, which then becomes that step's date. A
# missed press is made again; a press taken twice (or a step to any other
# date) fails the test. The screenshot is a BMP: quicker to write and read
# than a PNG, and taken after every press.
step() {
    local nd nm ny key
    case "$1" in U) key=Up ;; D) key=Down ;; L) key=Left ;; R) key=Right ;; esac
    read -r nd nm ny <<<"$(e2e_cal move "$D" "$M" "$Y" "$1")"
    e2e_press_until "$key" "$S/step.bmp" "chosen $D $M $Y" "chosen $nd $nm $ny" ||
        e2e_fail "$key from $D-$M-$Y did not choose $nd-$nm-$ny (see $(basename "$S")/step.bmp)"
    D=$nd M=$nm Y=$ny
}

shot() {
    import -window root "$1" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $1"
    return 0
}

# cell_is PNG W H D M Y R G B TOL: status 0 when the cell of D-M-Y has the colour.
cell_is() {
    local png="$1" w="$2" h="$3" d="$4" m="$5" y="$6"
    set -- $(e2e_cal cell "$w" "$h" "$d" "$m" "$y") "${@:7}"
    e2e_expect_pixel "$png" "$1" "$2" "$3" "$4" "$5" "$6"
}

# expect_cell PNG W H D M Y R G B TOL what
expect_cell() {
    cell_is "${@:1:10}" || e2e_fail "${11} ($4-$5-$6) in $(basename "$1")"
}

# chosen PNG D M Y: status 0 when the cell of D-M-Y (at $W x $H) is drawn
# chosen: yellow; a chosen future day (255, 255, 100) at alpha 0.4 and a
# chosen completed day cyan at alpha 0.8, both over the dark backdrop.
chosen() {
    local png="$1" d="$2" m="$3" y="$4" r g b
    set -- $(e2e_cal cell $W $H "$d" "$m" "$y")
    read -r r g b <<<"$(e2e_pixel "$png" "$1" "$2")" || return 1
    if [ "$d $m $y" = "$CD $TM $TY" ] || [ "$d $m $y" = "1 $PM $PY" ]; then
        [ "$r" -ge 70 ] && [ "$r" -le 100 ] && [ "$g" -ge 195 ] && [ "$g" -le 235 ] && [ "$b" -ge 195 ] && [ "$b" -le 235 ]
    elif [ $(( y * 10000 + m * 100 + d )) -gt $(( TY * 10000 + TM * 100 + TD )) ]; then
        [ "$r" -ge 90 ] && [ "$r" -le 125 ] && [ "$g" -ge 90 ] && [ "$g" -le 125 ]
    else
        cell_is "$png" $W $H "$d" "$m" "$y" 255 255 0 10
    fi
}

# today_up PNG: today chosen, the completed day cyan, the start prompt shown.
today_up() {
    cell_is "$1" $W $H "$TD" "$TM" "$TY" 255 255 0 10 && cell_is "$1" $W $H "$CD" "$TM" "$TY" 100 255 255 10 &&
        e2e_prompt_shown "$1" $W $H
}

read -r TD TM TY <<<"$(date +'%-d %-m %Y')"
read -r PD PM PY <<<"$(e2e_cal move "$TD" "$TM" "$TY" "$(printf 'L%.0s' $(seq 1 "$TD"))")"
# A completed day of this month (the 1st, or the 2nd when today is the 1st)
# and the 1st of the previous month.
if [ "$TD" -eq 1 ]; then CD=2; else CD=1; fi

# start_game W H: a copy of the game and its data folder, a settings file
# asking for a W x H window, the fixture completion file; starts it and waits
# for the title screen, settled (slid in, the pointer off the start prompt)
# in $S/a_today_WxH.png.
start_game() {
    local w="$1" h="$2" dir="$E2E_TMP/run_$1x$2"
    mkdir -p "$dir"
    cp "$BIN" "$dir/"
    cp -r "$E2E_BUILD/Files" "$dir/"
    rm -f "$dir/Files/Setup.ini" "$dir/Files/Debug.txt" "$dir/Files/237/complete.dat" "$dir/Files/237/scores.dat"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n' "$w" "$h" >"$dir/Files/Setup.ini"
    python3 - "$dir/Files/237/complete.dat" "$CD" "$TM" "$TY" "$PM" "$PY" <<'PY'
import struct, sys
p, cd, tm, ty, pm, py = sys.argv[1], *map(int, sys.argv[2:])
with open(p, "wb") as f:
    f.write(struct.pack("<BBi", cd, tm, ty) + struct.pack("<BBi", 1, pm, py))
PY
    (cd "$dir" && exec ./zavirezuz) >"$dir/stdout.log" 2>"$dir/stderr.log" &
    GAME_PID=$!
    # The debug log is written at the end, so the title screen is found on
    # the screen: today's cell turns the chosen yellow once the calendar
    # has slid in (after the splash, the engine test and the loading wait).
    local i probe
    probe=$(e2e_cal cell "$w" "$h" "$TD" "$TM" "$TY")
    for i in $(seq 1 240); do
        kill -0 "$GAME_PID" 2>/dev/null || { cat "$dir/stderr.log" >&2; e2e_fail "the game ended during start-up"; }
        import -window root "$E2E_TMP/wait.png" 2>/dev/null &&
            e2e_expect_pixel "$E2E_TMP/wait.png" $probe 255 255 0 10 2>/dev/null && break
        sleep 0.5
    done
    [ "$i" -lt 240 ] || e2e_fail "no title screen after 120 s"
    WID=$(xdotool search --name "Zavirezuz" | head -n 1)
    [ -n "$WID" ] || e2e_fail "no window titled with the game's name"
    [ "$(xdotool getwindowname "$WID")" = "#237 : Tumbril's Zavirezuz" ] ||
        e2e_fail "window title is '$(xdotool getwindowname "$WID")'"
    xdotool windowfocus "$WID" 2>/dev/null
    # The pointer out of the way of the start prompt.
    xdotool mousemove $(( w - 4 )) 4
    RUN_DIR="$dir"
    # The rest of the 32 frames of the slide-in; the checks on the picture
    # follow, so a timeout here shows as the check that failed.
    e2e_wait_screen 20 "$S/a_today_${w}x${h}.png" today_up || true
}

# end_game: Esc ends the title screen; a key ends the closing screen.
end_game() {
    e2e_press Escape 0.3 0.12
    local i w
    for i in $(seq 1 60); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.5
        w=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
        [ -n "$w" ] && xdotool windowfocus "$w" 2>/dev/null
        [ "$i" -eq 2 ] && shot "$S/e_closing_$1.png"
        press "$(e2e_end_key "$i")"
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        e2e_fail "the game did not end after Esc and a key"
    fi
    wait "$GAME_PID"
    local rc=$?
    GAME_PID=""
    [ $rc -eq 0 ] || { tail -20 "$RUN_DIR/stderr.log" >&2; e2e_fail "exit status $rc"; }
    grep -q "Finished Loading" "$RUN_DIR/Files/Debug.txt" || e2e_fail "debug log lost"
}

# --- 1280 x 960: the whole walk ------------------------------------------
S="$E2E_TMP/shots"
mkdir -p "$S"

# --- without a data folder: a plain message naming `make play`, status 1 ---
mkdir -p "$E2E_TMP/nodata"
cp "$BIN" "$E2E_TMP/nodata/"
(cd / && "$E2E_TMP/nodata/zavirezuz") >"$E2E_TMP/nodata/out.log" 2>"$E2E_TMP/nodata/err.log"
rc=$?
[ $rc -ne 0 ] || e2e_fail "no data folder, yet exit status 0"
grep -q "make play" "$E2E_TMP/nodata/err.log" || e2e_fail "no message naming make play: $(cat "$E2E_TMP/nodata/err.log")"
[ ! -e "$E2E_TMP/nodata/Files" ] || e2e_fail "a data folder was made"

W=1280 H=960
e2e_xvfb $W $H
start_game $W $H

expect_cell "$S/a_today_${W}x${H}.png" $W $H "$TD" "$TM" "$TY" 255 255 0 10 "today is not the chosen yellow cell"
expect_cell "$S/a_today_${W}x${H}.png" $W $H "$CD" "$TM" "$TY" 100 255 255 10 "the completed day is not cyan"
e2e_prompt_shown "$S/a_today_${W}x${H}.png" $W $H || e2e_fail "no start prompt on today"

# The walk: each arrow press is one step, checked on the screen before the
# next press.
D=$TD M=$TM Y=$TY
step R
ND=$D NM=$M NY=$Y
# The prompt follows the chosen date a frame later.
no_prompt() { ! e2e_prompt_shown "$1" $W $H; }
e2e_wait_screen 20 "$S/b_future_${W}x${H}.png" no_prompt || true
e2e_prompt_shown "$S/b_future_${W}x${H}.png" $W $H && e2e_fail "start prompt shown on a future date"
# The chosen future day: (255, 255, 100) at alpha 0.4 over the dark backdrop.
set -- $(e2e_cal cell $W $H "$ND" "$NM" "$NY")
read -r R G B <<<"$(e2e_pixel "$S/b_future_${W}x${H}.png" "$1" "$2")"
[ "$R" -ge 90 ] && [ "$R" -le 125 ] && [ "$G" -ge 90 ] && [ "$G" -le 125 ] ||
    e2e_fail "tomorrow is not drawn as a chosen future day ($R $G $B)"

step L
for i in $(seq 1 "$TD"); do step L; done
[ "$D $M $Y" = "$PD $PM $PY" ] || e2e_fail "the walk left ends on $D-$M-$Y, not $PD-$PM-$PY"
past_up() {
    cell_is "$1" $W $H "$PD" "$PM" "$PY" 255 255 0 10 && cell_is "$1" $W $H 1 "$PM" "$PY" 100 255 255 10 &&
        e2e_prompt_shown "$1" $W $H
}
e2e_wait_screen 20 "$S/c_prevmonth_${W}x${H}.png" past_up || true
expect_cell "$S/c_prevmonth_${W}x${H}.png" $W $H "$PD" "$PM" "$PY" 255 255 0 10 "left across the month start"
expect_cell "$S/c_prevmonth_${W}x${H}.png" $W $H 1 "$PM" "$PY" 100 255 255 10 "the completed day of last month"
e2e_prompt_shown "$S/c_prevmonth_${W}x${H}.png" $W $H || e2e_fail "no start prompt on a past date"

# Up by weeks until the chosen date lies in the year before.
KEYS="" UD=$PD UM=$PM UY=$PY
while [ "$UY" -ge "$TY" ]; do
    KEYS="${KEYS}U"
    read -r UD UM UY <<<"$(e2e_cal move "$PD" "$PM" "$PY" "$KEYS")"
done
for i in $(seq 1 ${#KEYS}); do step U; done
[ "$D $M $Y" = "$UD $UM $UY" ] || e2e_fail "the walk up ends on $D-$M-$Y, not $UD-$UM-$UY"
e2e_wait_screen 20 "$S/d_prevyear_${W}x${H}.png" chosen "$D" "$M" "$Y" || true
expect_cell "$S/d_prevyear_${W}x${H}.png" $W $H "$D" "$M" "$Y" 255 255 0 10 "up across the year start"

end_game ${W}x${H}

# --- 1600 x 900 and 1440 x 900 -------------------------------------------
for size in 1600x900 1440x900; do
    W=${size%x*} H=${size#*x}
    e2e_xvfb $W $H
    start_game $W $H
    read -r GW GH <<<"$(/usr/bin/identify -format '%w %h' "$S/a_today_${W}x${H}.png")"
    [ "$GW" = "$W" ] && [ "$GH" = "$H" ] || e2e_fail "screen is ${GW}x${GH}"
    expect_cell "$S/a_today_${W}x${H}.png" $W $H "$TD" "$TM" "$TY" 255 255 0 10 "today at ${size}"
    expect_cell "$S/a_today_${W}x${H}.png" $W $H "$CD" "$TM" "$TY" 100 255 255 10 "completed day at ${size}"
    e2e_prompt_shown "$S/a_today_${W}x${H}.png" $W $H || e2e_fail "no start prompt at ${size}"
    end_game "$size"
done

e2e_pass
