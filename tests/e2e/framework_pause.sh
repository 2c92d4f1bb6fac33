# e2e
# The pause menu over a running loop, on the real backend: the framework
# demo's "pause" mode draws a moving scene with a game marked as running;
# Esc opens the menu over the frozen picture, which wobbles from frame to
# frame under a dark translucent box with "Continue" highlighted. Space on
# "Continue" returns 1 and the loop runs on; Esc again, Down and Space on
# "Quit" return 99, and the demo ends with status 0. Screenshots stay in the
# scratch folder with E2E_KEEP=1.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

DEMO="$E2E_BUILD/fwdemo"
[ -x "$DEMO" ] || e2e_fail "no $DEMO"
[ -d "$E2E_BUILD/Files/Common" ] || e2e_fail "no Files/ in $E2E_BUILD"

trap 'e2e_stop_game; e2e_cleanup' EXIT

# A 16:9 window: the virtual screen is 1600 x 900.
W=1280
H=720
e2e_xvfb "$W" "$H"
DIR="$E2E_TMP/run"
mkdir -p "$DIR"
cp -r "$E2E_BUILD/Files" "$DIR/"
rm -f "$DIR/Files/Setup.ini" "$DIR/Files/Debug.txt" "$DIR/Files/237/scores.dat" "$DIR/Files/237/crash.dat"
printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n' "$W" "$H" >"$DIR/Files/Setup.ini"
OUT="$DIR/stdout.log"

shot() {
    import -window root "$DIR/$1" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $DIR/$1"
    return 0
}

press() { e2e_press "$1" 0.15 0.25; }

# wait_line TEXT SECONDS: waits for a line of stdout starting with TEXT.
wait_line() {
    local i
    for i in $(seq 1 $(( $2 * 10 ))); do
        grep -q "^$1" "$OUT" 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        sleep 0.1
    done
    return 1
}

# main_colour PNG X Y W H: the most frequent colour of the rectangle as "R G B".
main_colour() {
    /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -format %c histogram:info:- |
        sort -rn | head -n 1 | sed -n 's/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1 \2 \3/p'
}

# near "R G B" "R G B" TOL: every channel within TOL.
near() {
    local a=($1) b=($2) i d
    [ ${#a[@]} -eq 3 ] && [ ${#b[@]} -eq 3 ] || return 1
    for i in 0 1 2; do
        d=$(( a[i] - b[i] ))
        [ $d -lt 0 ] && d=$(( -d ))
        [ $d -le "$3" ] || return 1
    done
}

# Probe rectangles, in window pixels (0.8 of a virtual unit), as "X Y W H".
# The box lies at virtual 160, 337.5, 266 x 225; the items' tops at 397 and
# 457. The scene leaves its left half plain, so the left of the magnified
# picture shows the backdrop only.
PLAIN="360 240 240 440"      # left of the centre, right of the box: backdrop only
INBOX="132 272 204 40"       # inside the box, above "Continue"
CONT_LINE="130 314 210 34"   # the "Continue" line
QUIT_LINE="130 362 210 34"   # the "Quit" line

# menu_open PNG ITEM: the box's items, ITEM (Continue or Quit) highlighted
# in yellow and the other one plain white.
menu_open() {
    local lit plain
    if [ "$2" = Continue ]; then lit=$CONT_LINE plain=$QUIT_LINE; else lit=$QUIT_LINE plain=$CONT_LINE; fi
    local y w
    y=$(e2e_count_colour "$1" $lit 255 255 0)
    w=$(e2e_count_colour "$1" $plain 255 255 255)
    [ "$y" -gt 150 ] || e2e_fail "$(basename "$1"): \"$2\" not highlighted ($y yellow pixels)"
    [ "$w" -gt 150 ] || e2e_fail "$(basename "$1"): the other item not plain white ($w white pixels)"
    y=$(e2e_count_colour "$1" $plain 255 255 0)
    [ "$y" -lt 10 ] || e2e_fail "$(basename "$1"): both items highlighted"
}

# backdrop PNG: prints the main colour "R G B" of the plain rectangle;
# status 1 unless it is the scene's backdrop (red 20, blue 110, green
# stepping with the frame). Call it as VAR=$(backdrop PNG) || e2e_fail ...
backdrop() {
    local c
    c=$(main_colour "$1" $PLAIN)
    echo "$c"
    set -- $c
    [ "${1:-x}" -ge 18 ] 2>/dev/null && [ "$1" -le 22 ] && [ "$3" -ge 108 ] && [ "$3" -le 112 ]
}

T0=$(date +%s)
"$DEMO" "$DIR/Files" pause >"$OUT" 2>"$DIR/stderr.log" &
GAME_PID=$!
wait_line running 60 || { cat "$DIR/stderr.log" >&2; e2e_fail "the loop did not start"; }
grep -q "^display $W $H virtual 1600 900 window $W $H$" "$OUT" || e2e_fail "display: $(head -n 1 "$OUT")"
WID=$(xdotool search --name "Zavirezuz" | head -n 1)
[ -n "$WID" ] || e2e_fail "no window titled with the game's name"
xdotool windowfocus "$WID" 2>/dev/null
xdotool mousemove $(( W - 2 )) $(( H - 2 ))
sleep 1
shot scene.png
SCENE=$(backdrop "$DIR/scene.png") || e2e_fail "no backdrop in the scene: '$SCENE'"
[ "$(e2e_count_colour "$DIR/scene.png" $CONT_LINE 255 255 0)" -lt 10 ] || e2e_fail "menu items before Esc"

# Esc opens the menu: two pictures 0.6 s apart differ (the grabbed picture
# wobbles and turns) but keep one backdrop colour (the loop stands still),
# and the box halves the backdrop.
press Escape
sleep 0.4
shot menu_a.png
sleep 0.6
shot menu_b.png
[ -z "$(sed -n '3,$p' "$OUT")" ] || e2e_fail "a pause result before a choice: $(sed -n '3,$p' "$OUT")"
menu_open "$DIR/menu_a.png" Continue
menu_open "$DIR/menu_b.png" Continue
DIFF=$(e2e_rmse "$DIR/menu_a.png" "$DIR/menu_b.png")
python3 -c "import sys; sys.exit(0 if float('${DIFF:-0}') > 0.03 else 1)" ||
    e2e_fail "the paused picture does not wobble (RMSE ${DIFF:-none})"
FROZEN=$(backdrop "$DIR/menu_a.png") || e2e_fail "no backdrop under the menu: '$FROZEN'"
LATER=$(backdrop "$DIR/menu_b.png") || e2e_fail "no backdrop under the menu 0.6 s on: '$LATER'"
near "$FROZEN" "$LATER" 2 || e2e_fail "the picture under the menu is not frozen ($FROZEN, then $LATER)"
set -- $FROZEN
near "$(main_colour "$DIR/menu_a.png" $INBOX)" "$(( $1 / 2 )) $(( $2 / 2 )) $(( $3 / 2 ))" 3 ||
    e2e_fail "no translucent box over $FROZEN: $(main_colour "$DIR/menu_a.png" $INBOX)"

# Space on "Continue": result 1, the menu is gone and the loop runs on.
press space
wait_line "pause 1" 10 || e2e_fail "no pause result 1 after Space on Continue"
sleep 0.7
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the loop ended after Continue"
shot resumed.png
RESUMED=$(backdrop "$DIR/resumed.png") || e2e_fail "no backdrop after Continue: '$RESUMED'"
near "$FROZEN" "$RESUMED" 2 && e2e_fail "the loop did not run on after Continue ($RESUMED)"
[ "$(e2e_count_colour "$DIR/resumed.png" $CONT_LINE 255 255 0)" -lt 10 ] || e2e_fail "the menu stays after Continue"

# Esc again: "Continue" highlighted at first; Down moves to "Quit"; Space
# returns 99 and the loop ends with status 0.
press Escape
sleep 0.4
shot menu_c.png
menu_open "$DIR/menu_c.png" Continue
press Down
sleep 0.2
shot menu_quit.png
menu_open "$DIR/menu_quit.png" Quit
press space
for i in $(seq 1 100); do
    kill -0 "$GAME_PID" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the loop did not end after Quit"
wait "$GAME_PID"
RC=$?
GAME_PID=""
[ $RC -eq 0 ] || { tail -n 20 "$DIR/stderr.log" >&2; e2e_fail "the demo ended with status $RC"; }
[ "$(sed -n '2,$p' "$OUT")" = $'running\npause 1\npause 99' ] || e2e_fail "stdout: $(cat "$OUT")"
[ -n "${E2E_KEEP:-}" ] && echo "e2e: scene $SCENE, paused $FROZEN, RMSE $DIFF, $(( $(date +%s) - T0 )) s"
e2e_pass
