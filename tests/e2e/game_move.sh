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

dir="$E2E_TMP/run"
e2e_game_copy "$dir" $W $H
e2e_start_game "$dir"
sleep 4  # the loading wait and the calendar's slide-in
e2e_focus_game
xdotool mousemove $((W - 4)) 4

for i in $(seq 1 "$UPS"); do e2e_press Up; done
for i in $(seq 1 "$LEFTS"); do e2e_press Left; done
sleep 0.5

S="$E2E_TMP/shots"
mkdir -p "$S"
shot() {
    import -window root "$S/$1.png" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $S/$1.png"
    return 0
}
# crop NAME X Y W H OUT: a part of a screenshot.
crop() { /usr/bin/convert "$S/$1.png" -crop "$4x$5+$2+$3" +repage "$S/$6.png"; }

shot title
e2e_press z 0.2 0.2
# The day's card closes after 540 frames; the box stands still meanwhile.
sleep 12
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
shot before

# The title's start prompt still on the screen during the game, as the
# title drew it, means the game's frames draw nothing over what the title
# left: no cave shows.
PX=$((W / 2 - 150)) PY=$((H / 2 - 12))
crop title $PX $PY 300 24 title_prompt
crop before $PX $PY 300 24 before_prompt
left=$(e2e_rmse "$S/title_prompt.png" "$S/before_prompt.png")
python3 -c "import sys; sys.exit(0 if float('$left') < 0.01 else 1)" &&
    e2e_fail "the game shows no cave after the start (its frames show the title's last picture)"

xdotool keydown Left
sleep 2.5
xdotool keyup Left
sleep 2.5  # the camera closes in by an eighth a frame
kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended while the box moved"
shot after

# A band of the cave above the box, clear of the minimap (top right): the
# picture after the walk matches the one before moved right by SHIFT pixels,
# and by no other whole number of tiles nearby.
BX=100 BY=270 BW=700 BH=160
crop before $BX $BY $BW $BH before_band
rmse_at() {
    crop after $((BX + $1)) $BY $BW $BH "after_$1"
    e2e_rmse "$S/before_band.png" "$S/after_$1.png"
}
r0=$(rmse_at 0)
r128=$(rmse_at 128)
r192=$(rmse_at $SHIFT)
r256=$(rmse_at 256)
python3 - "$r0" "$r128" "$r192" "$r256" <<'PY' || e2e_fail "the picture did not shift by three tiles (rmse at 0/128/192/256: $r0 $r128 $r192 $r256)"
import sys
r0, r128, r192, r256 = map(float, sys.argv[1:])
sys.exit(0 if r192 < 0.03 and r192 * 2 + 0.01 < min(r0, r128, r256) else 1)
PY
e2e_pass
