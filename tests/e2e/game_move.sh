#!/bin/bash
# e2e
# e2e serial
# The real game under Xvfb: the date 2026-12-01 chosen on the title screen
# and started; Left held with xdotool walks the box from its start (241, 227)
# three tiles to the wall at (238, 227), and the camera follows: the picture
# of the cave shifts right by 3 * 64 pixels. While the game draws no cave
# of its own (the frame shows nothing but what the title left), the test
# fails: that is the fault it is there to catch.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary
command -v python3 >/dev/null || e2e_fail "python3 is needed to count the days to the date"

W=1280 H=960
SHIFT=192
e2e_xvfb $W $H

# Presses of Up (a week back) and Left (a day back) from today to the date.
read -r UPS LEFTS <<<"$(python3 - <<'PY'
import datetime
d = (datetime.date.today() - datetime.date(2026, 12, 1)).days
print(d // 7 if d >= 0 else -1, d % 7 if d >= 0 else -1)
PY
)"
[ "$UPS" -ge 0 ] || e2e_fail "today lies before 2026-12-01: the date cannot be started"

S="$E2E_TMP/shots"
mkdir -p "$S"

# chosen PNG D M Y: the cell of D-M-Y drawn in the chosen yellow (a past day
# without completion, today included).
chosen() {
    set -- "$1" $(e2e_cal cell $W $H "$2" "$3" "$4")
    e2e_expect_pixel "$1" "$2" "$3" 255 255 0 10
}
# prompt PNG: the white text of the start prompt across the middle of the
# screen (about 1000 white pixels; none in the cave).
prompt() {
    [ "$(e2e_count_colour "$1" $((W / 2 - 140)) $((H / 2 - 15)) 280 30 255 255 255)" -gt 400 ]
}
no_prompt() { ! prompt "$1"; }

read -r D M Y <<<"$(date +'%-d %-m %Y')"
dir="$E2E_TMP/run"
e2e_game_copy "$dir" $W $H
e2e_start_game "$dir"
e2e_focus_game
xdotool mousemove $((W - 4)) 4
# The calendar slid in, today chosen, the pointer off the start prompt.
today_up() { chosen "$1" "$D" "$M" "$Y" && prompt "$1"; }
e2e_wait_screen 60 "$S/wait.bmp" today_up || e2e_fail "no title screen with today chosen"

# step KEY LETTER: one arrow press, held until the chosen cell has moved one
# step; a missed press is made again, one taken twice fails.
step() {
    local nd nm ny
    read -r nd nm ny <<<"$(e2e_cal move "$D" "$M" "$Y" "$2")"
    e2e_press_until "$1" "$S/step.bmp" "chosen $D $M $Y" "chosen $nd $nm $ny" ||
        e2e_fail "$1 from $D-$M-$Y did not choose $nd-$nm-$ny"
    D=$nd M=$nm Y=$ny
}
for i in $(seq 1 "$UPS"); do step Up U; done
for i in $(seq 1 "$LEFTS"); do step Left L; done
[ "$D $M $Y" = "1 12 2026" ] || e2e_fail "the walk ends on $D-$M-$Y"
e2e_wait_screen 20 "$S/wait.bmp" prompt || e2e_fail "no start prompt on 1-12-2026"

shot() {
    import -window root "$S/$1.png" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $S/$1.png"
    return 0
}
# crop NAME X Y W H OUT: a part of a screenshot.
crop() { /usr/bin/convert "$S/$1.png" -crop "$4x$5+$2+$3" +repage "$S/$6.png"; }

shot title
# Z held until the title has gone; the fault this test is there for leaves
# the title's picture on the screen.
e2e_press_until z "$S/start.bmp" prompt no_prompt 0.3 60 ||
    e2e_fail "the game shows no cave after the start (its frames show the title's last picture)"
# The box rests with its top-left corner at the screen centre.
read -r BR BG BB <<<"$(e2e_pixel "$dir/Files/237/boxes.png" 31 31)"
box_centre() { e2e_expect_pixel "$1" $((W / 2 + 31)) $((H / 2 + 31)) "$BR" "$BG" "$BB" 12; }
e2e_wait_screen 60 "$S/start.bmp" box_centre || e2e_fail "no box at the centre after the start"
# The day's card (white text over the middle and the lower part of the
# screen) closes after 540 frames; the box stands still meanwhile. The
# picture before the walk: no card, and two looks in a row alike.
# The band of the cave above the box compared before and after the walk.
BX=100 BY=270 BW=700 BH=160
LAST_BAND=""
card_gone() {
    local band ok=1
    [ "$(e2e_count_colour "$1" $((W / 2 - 340)) 270 680 100 255 255 255)" -lt 20 ] &&
        [ "$(e2e_count_colour "$1" $((W / 2 - 260)) 700 600 140 255 255 255)" -lt 20 ] || return 1
    band="$S/band_$(e2e_ms).png"
    /usr/bin/convert "$1" -crop "${BW}x$BH+$BX+$BY" +repage "$band"
    [ -n "$LAST_BAND" ] && python3 -c "import sys; sys.exit(0 if float('$(e2e_rmse "$LAST_BAND" "$band")') < 0.002 else 1)" && ok=0
    LAST_BAND=$band
    return $ok
}
sleep 9
e2e_wait_screen 120 "$S/before.png" card_gone || e2e_fail "the day's card did not close"
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"

# The title's start prompt still on the screen during the game, as the
# title drew it, means the game's frames draw nothing over what the title
# left: no cave shows.
PX=$((W / 2 - 150)) PY=$((H / 2 - 12))
crop title $PX $PY 300 24 title_prompt
crop before $PX $PY 300 24 before_prompt
left=$(e2e_rmse "$S/title_prompt.png" "$S/before_prompt.png")
python3 -c "import sys; sys.exit(0 if float('$left') < 0.01 else 1)" &&
    e2e_fail "the game shows no cave after the start (its frames show the title's last picture)"

# A band of the cave above the box, clear of the minimap (top right): the
# picture after the walk matches the one before moved right by SHIFT pixels,
# and by no other whole number of tiles nearby.
crop before $BX $BY $BW $BH before_band
rmse_at() {
    crop after $((BX + $1)) $BY $BW $BH "after_$1"
    e2e_rmse "$S/before_band.png" "$S/after_$1.png"
}
# shifted PNG: the band of PNG (the picture after the walk) matches the one
# before moved right by SHIFT pixels, and by no other whole number of tiles
# nearby.
shifted() {
    [ "$1" = "$S/after.png" ] || cp "$1" "$S/after.png"
    r0=$(rmse_at 0)
    r128=$(rmse_at 128)
    r192=$(rmse_at $SHIFT)
    r256=$(rmse_at 256)
    python3 - "$r0" "$r128" "$r192" "$r256" <<'PY'
import sys
r0, r128, r192, r256 = map(float, sys.argv[1:])
sys.exit(0 if r192 < 0.03 and r192 * 2 + 0.01 < min(r0, r128, r256) else 1)
PY
}
# Left held until the picture has shifted (the box walks three tiles to the
# wall and stays there however long it is held; a loaded machine takes its
# time over the frames of the walk and of the camera, which closes in by an
# eighth a frame), then the picture once the camera has settled.
xdotool keydown Left
e2e_wait_screen 120 "$S/moving.png" shifted
xdotool keyup Left
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended while the box moved"
sleep 1
e2e_wait_screen 30 "$S/after.png" shifted ||
    e2e_fail "the picture did not shift by three tiles (rmse at 0/128/192/256: $r0 $r128 $r192 $r256)"
e2e_pass
