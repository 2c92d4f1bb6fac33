#!/bin/bash
# e2e
# The framework's interactive parts in the real game under Xvfb: Tab slides
# the options panel in over the running title screen and writes Setup.ini; a
# control is bound by hovering it with a key held and survives a restart;
# "Apply" reopens the display at another size and runs the engine test again
# inside the frame; F11 writes the screenshot PNG (two in one second under
# two names); Esc ends through the closing screen, which waits for a new key
# and exits with status 0. Screenshots stay in the scratch folder with
# E2E_KEEP=1.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary

e2e_xvfb 1600 900
S="$E2E_TMP/shots"
mkdir -p "$S"
RUN="$E2E_TMP/run"
mkdir -p "$RUN"
cp "$BIN" "$RUN/"
cp -r "$E2E_BUILD/Files" "$RUN/"
rm -f "$RUN/Files/Setup.ini" "$RUN/Files/Debug.txt" "$RUN/Files/"*.png \
    "$RUN/Files/237/scores.dat" "$RUN/Files/237/complete.dat"
INI="$RUN/Files/Setup.ini"
printf '[Graphics]\r\nFullscreen = False\r\nWidth=800\r\nHeight=600\r\nESS=0\r\n' >"$INI"

# Window pixels of a point given in virtual units (1280 x 960 on a 4:3 window).
WW=800
WH=600
vx() { echo $(( $1 * WW / 1280 )); }
vy() { echo $(( $1 * WH / 960 )); }

press() { e2e_press "$1" 0.15 0.15; }

# shot NAME: the game's window.
shot() { e2e_shot_window "$WID" "$S/$1"; }

# The window's size as "W H".
window_size() {
    xdotool getwindowgeometry "$WID" | sed -n 's/.*Geometry: \([0-9]*\)x\([0-9]*\).*/\1 \2/p'
}

find_window() {
    WID=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
    [ -n "$WID" ] && xdotool windowfocus "$WID" 2>/dev/null
    [ -n "$WID" ]
}

# wait_title: waits for the title screen: the "Hit [Tab] for settings" hint
# shows white at the top left once the splash and the engine test are over.
wait_title() {
    local i v
    for i in $(seq 1 240); do
        kill -0 "$GAME_PID" 2>/dev/null || { cat "$RUN/stderr.log" >&2; e2e_fail "the game ended during start-up"; }
        if find_window && import -window "$WID" "$E2E_TMP/wait.png" 2>/dev/null; then
            v=$(/usr/bin/convert "$E2E_TMP/wait.png" -crop "120x14+2+4" +repage -colorspace gray \
                -format "%[fx:maxima]" info: 2>/dev/null)
            python3 -c "import sys; sys.exit(0 if float('${v:-0}') > 0.9 else 1)" && break
        fi
        sleep 0.5
    done
    [ "$i" -lt 240 ] || e2e_fail "no title screen after 120 s"
    sleep 1
    xdotool mousemove --window "$WID" $(( WW - 4 )) $(( WH - 4 ))
    sleep 0.2
}

# start_game: starts the copy in $RUN and waits for the title screen.
start_game() {
    (cd "$RUN" && exec ./zavirezuz) >"$RUN/stdout.log" 2>"$RUN/stderr.log" &
    GAME_PID=$!
    wait_title
}

# end_game NAME: Esc on the title screen, held for half a second (shorter
# than the X server's key repeat delay): the closing screen shows in a
# 640 x 480 window and stays after Esc is released, until a new key; then the
# game exits with status 0. NAME is its screenshot.
end_game() {
    local name="$1" i
    xdotool keydown Escape
    sleep 0.5
    xdotool keyup Escape
    for i in $(seq 1 120); do
        find_window && set -- $(window_size) && [ "${1:-0}" = 640 ] && [ "${2:-0}" = 480 ] && break
        sleep 0.25
    done
    [ "$i" -lt 120 ] || e2e_fail "no 640 x 480 closing window"
    sleep 1.5
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the closing screen ended without a new key"
    shot "$name"
    press space
    for i in $(seq 1 40); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.25
    done
    kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the game did not end after a key on the closing screen"
    wait "$GAME_PID"
    local rc=$?
    GAME_PID=""
    [ $rc -eq 0 ] || { tail -20 "$RUN/stderr.log" >&2; e2e_fail "exit status $rc"; }
}

# --- first run -------------------------------------------------------------
start_game
set -- $(window_size)
[ "$1 $2" = "800 600" ] || e2e_fail "window is $1 x $2, not 800 x 600"

# Tab slides the panel in (10 frames) over the running title screen and
# writes the settings file.
rm -f "$INI"
press Tab
sleep 2
[ -f "$INI" ] || e2e_fail "Tab did not write Setup.ini"
shot panel.png
# The panel's lower edge, (180, 255, 180), 2 units high at y optin + 298 = 318.
e2e_expect_pixel "$S/panel.png" "$(vx 640)" "$(vy 319)" 180 255 180 40 || e2e_fail "no panel edge"

# Bind player 1's Button 1 (slot 10, at (440, 90) on the open panel) by
# resting the pointer on it with B held; no click.
xdotool mousemove --window "$WID" "$(vx 464)" "$(vy 114)"
sleep 0.3
xdotool keydown b
sleep 0.8
xdotool keyup b
sleep 0.2
shot bound.png
xdotool mousemove --window "$WID" "$(vx 1000)" "$(vy 700)"
sleep 0.3
press Tab  # closes the panel and writes the settings file
sleep 2
grep -q $'^Key=10,66\r$' "$INI" || { cat "$INI" >&2; e2e_fail "binding B to Button 1 not saved"; }

# "Apply" at another size: open the panel, step the resolution forward with
# the pointer on the resolution area, click "Apply".
press Tab
sleep 2
xdotool mousemove --window "$WID" "$(vx 100)" "$(vy 130)"
sleep 0.3
press Right
sleep 0.3
shot resolution.png
xdotool mousemove --window "$WID" "$(vx 34)" "$(vy 290)"
sleep 0.3
xdotool click 1
NEWW=""
for i in $(seq 1 120); do
    sleep 0.5
    find_window || continue
    set -- $(window_size)
    if [ "${1:-800}" != 800 ]; then NEWW="$1"; NEWH="$2"; break; fi
done
[ -n "$NEWW" ] || e2e_fail "Apply did not reopen the display at another size"
grep -q $'^Width='"$NEWW"$'\r$' "$INI" || { cat "$INI" >&2; e2e_fail "Setup.ini does not name width $NEWW"; }
grep -q $'^Height='"$NEWH"$'\r$' "$INI" || e2e_fail "Setup.ini does not name height $NEWH"
WW=$NEWW
WH=$NEWH
# Back on the title screen once the engine test has run again.
wait_title
shot after_apply.png

# F11 twice within a second: two PNGs of the window's size, named from the
# title, the date and the time, the second with a serial.
press F11
press F11
sleep 2
ls "$RUN/Files/"*.png >/dev/null 2>&1 || e2e_fail "F11 wrote no screenshot"
mapfile -t PNGS < <(ls "$RUN/Files/" | grep '\.png$')
[ "${#PNGS[@]}" -eq 2 ] || e2e_fail "two F11 presses wrote ${#PNGS[@]} files: ${PNGS[*]}"
for f in "${PNGS[@]}"; do
    [[ "$f" =~ ^Tumbrils\ Zavirezuz\ \(Screenshot_[0-9]{2}\ [A-Z][a-z]{2}\ [0-9]{4}_[0-9]{6}(_2)?\)\.png$ ]] ||
        e2e_fail "screenshot name '$f'"
    size=$(/usr/bin/identify -format '%w %h' "$RUN/Files/$f")
    [ "$size" = "$WW $WH" ] || e2e_fail "screenshot '$f' is $size, window is $WW $WH"
done
cp "$RUN/Files/${PNGS[0]}" "$S/f11.png"

end_game closing.png
# The closing screen: dark blue ground, the logo at the top left.
e2e_expect_pixel "$S/closing.png" 630 470 0 0 80 12 || e2e_fail "closing screen ground"
grep -q "Closing Up" "$RUN/Files/Debug.txt" || e2e_fail "no closing lines in the debug log"
[ "$(grep -c 'Starting Engine Test' "$RUN/Files/Debug.txt")" -ge 2 ] ||
    e2e_fail "the engine test did not run again on Apply"

# --- second run: the binding and the display size survive ------------------
start_game
set -- $(window_size)
[ "$1 $2" = "$WW $WH" ] || e2e_fail "restart opened $1 x $2, not $WW x $WH"
shot restart.png
end_game closing2.png
grep -q $'^Key=10,66\r$' "$INI" || e2e_fail "binding lost over a restart"

e2e_pass
