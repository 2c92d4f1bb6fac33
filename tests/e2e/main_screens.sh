#!/bin/bash
# e2e
# The screens a player sees first, at 800 x 600, 1024 x 768 and 1600 x 900:
# the title with a score file of 14 records (one with a 24-character name),
# the debug overlay (F12), the options panel (Tab) and the closing screen.
# Each is shot (kept with E2E_KEEP=1 for looking at); the checks here are
# that every screen comes and the game ends with status 0.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary
command -v python3 >/dev/null || e2e_fail "python3 is needed for the fixture"

press() { e2e_press "$1" 0.15 0.25; }

find_window() {
    WID=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
    [ -n "$WID" ] && xdotool windowfocus "$WID" 2>/dev/null
    [ -n "$WID" ]
}

# geometry: the size of the window $WID, as WxH.
geometry() { xdotool getwindowgeometry "$WID" | sed -n 's/.*Geometry: \([0-9x]*\).*/\1/p'; }

# shot NAME: the game's window.
shot() {
    find_window || e2e_fail "no window for $1"
    e2e_shot_window "$WID" "$S/$1"
}

# lit PNG X Y W H: the highest grey level (0..1) inside the rectangle.
lit() {
    /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -format "%[fx:maxima]" info:
}
bright() { python3 -c "import sys; sys.exit(0 if float('${1:-0}') > 0.9 else 1)"; }

S="$E2E_TMP/shots"
mkdir -p "$S"

for size in 800x600 1024x768 1600x900; do
    W=${size%x*} H=${size#*x}
    RUN="$E2E_TMP/run_$size"
    mkdir -p "$RUN"
    cp "$BIN" "$RUN/"
    cp -r "$E2E_BUILD/Files" "$RUN/"
    rm -f "$RUN/Files/Setup.ini" "$RUN/Files/Debug.txt" "$RUN/Files/237/complete.dat" "$RUN/Files/237/scores.dat"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\nESS=0\r\n' $W $H >"$RUN/Files/Setup.ini"
    read -r TD TM TY <<<"$(date +'%-d %-m %Y')"
    python3 - "$RUN/Files/237/scores.dat" $((TY * 370 + TM * 32 + TD)) "$TY" "$TM" "$TD" <<'PY'
import sys
path, today, y, m, d = sys.argv[1], *map(int, sys.argv[2:])
base = ((((y * 12 + m) * 31 + d) * 24 + 9) * 60 + 30) * 60
names = ["WWWWWWWWWWWWWWWWWWWWWWWW", "Mmmmmmmmmmmmmmmmmmmmmmmm"] + [f"Player {i}" for i in range(12)]
lines = []
for i, name in enumerate(names):
    score = 999999999999 - i if i < 2 else 1000 * (14 - i)
    lines.append(f"{score}|{name}|{(1 << 16) - 1 if i == 0 else 5}|{base - 10 * i}|0|{today}|0|0")
    lines.append("|".join(["0"] * 29 + ["1" if i == 0 else "0"]))
with open(path, "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
PY

    e2e_xvfb $W $H
    (cd "$RUN" && exec ./zavirezuz) >"$RUN/stdout.log" 2>"$RUN/stderr.log" &
    GAME_PID=$!

    # The title: the settings hint shows white at the top left.
    for i in $(seq 1 240); do
        kill -0 "$GAME_PID" 2>/dev/null || { cat "$RUN/stderr.log" >&2; e2e_fail "the game ended during start-up at $size"; }
        if find_window && import -window "$WID" "$E2E_TMP/wait.png" 2>/dev/null; then
            bright "$(lit "$E2E_TMP/wait.png" 2 4 120 14 2>/dev/null)" && break
        fi
        sleep 0.5
    done
    [ "$i" -lt 240 ] || e2e_fail "no title screen after 120 s at $size"
    sleep 1.5
    # The pointer over the first ranking row: the details box shows.
    xdotool mousemove --window "$WID" $(( W - 20 )) $(( (H - 436 * H / 900) + 8 ))
    [ "$W" -lt 1280 ] && xdotool mousemove --window "$WID" $(( W - 20 )) $(( H - (436 * H / 960) + 6 ))
    sleep 0.5
    shot "title_$size.png"

    press F12
    sleep 0.5
    shot "overlay_$size.png"
    press F12

    press Tab
    sleep 0.8
    shot "options_$size.png"
    press Tab
    sleep 0.5

    # Esc held until the title has taken it (its window goes), then let go
    # at once: any key held on the closing screen ends it.
    xdotool keydown Escape
    for i in $(seq 1 400); do
        find_window && [ "$(geometry)" = "${W}x$H" ] || break
        sleep 0.05
    done
    xdotool keyup Escape
    for i in $(seq 1 120); do
        find_window && [ "$(geometry)" = 640x480 ] && break
        sleep 0.25
    done
    [ "$i" -lt 120 ] || e2e_fail "no closing screen at $size"
    # Drawn once: the dark blue background over the window.
    for i in $(seq 1 120); do
        find_window || e2e_fail "no window for closing_$size.png"
        e2e_shot_window "$WID" "$E2E_TMP/closing.bmp"
        [ "$(e2e_count_colour "$E2E_TMP/closing.bmp" 0 0 640 480 0 0 80)" -gt 50000 ] && break
        [ "$i" -lt 120 ] || e2e_fail "the closing screen is not drawn at $size"
        sleep 0.25
    done
    shot "closing_$size.png"
    # A key ends it; one the program missed is pressed again.
    for i in $(seq 1 40); do
        press space
        e2e_game_end 1
        [ -z "$GAME_PID" ] && break
    done
    [ -z "$GAME_PID" ] || e2e_fail "the game did not end after the closing screen at $size"
    [ $GAME_RC -eq 0 ] || { tail -20 "$RUN/stderr.log" >&2; e2e_fail "exit status $GAME_RC at $size"; }
done

e2e_pass
