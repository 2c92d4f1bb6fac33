#!/bin/bash
# The real game's resident memory over repeated display reopenings and pause
# menus, under its own Xvfb in a 1280 x 720 window: RSS after the start,
# after every 10 "Apply"s of the options panel, then after every 10 pause
# menus of a running game (each left with "Continue").
#   bench/memory/rss.sh BUILD_DIR [APPLIES (40)] [PAUSES (100)]
# RSS_WRAP runs the game through a command (e.g. "heaptrack", with
# E2E_KEEP=1 to keep its record in the scratch folder).
. "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_init "$1"
e2e_game_binary
APPLIES="${2:-40}"
PAUSES="${3:-100}"
W=1280
H=720
e2e_xvfb $W $H
RUN="$E2E_TMP/run"
e2e_game_copy "$RUN" $W $H
LOG="$RUN/Files/Debug.txt"

rss() { echo "$(( $(awk '/^VmRSS/ {print $2}' "/proc/$GAME_PID/status") / 1024 ))"; }
# Window pixels of a point in virtual units (1600 x 900 on a 16:9 window).
vx() { echo $(( $1 * W / 1600 )); }
vy() { echo $(( $1 * H / 900 )); }
# openings N: waits until the log holds N whole display openings.
openings() {
    local i
    for i in $(seq 1 600); do
        [ "$(grep -c '^Applying Graphical Settings' "$LOG")" -ge "$1" ] &&
            [ "$(grep -c '^-=-=-=-=-=-=-=-=-=-=-=-=-=-' "$LOG")" -ge $(( 2 * $1 )) ] && return 0
        kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended"
        sleep 0.1
    done
    e2e_fail "no display opening $1 after 60 s"
}

# shellcheck disable=SC2086
e2e_start_game "$RUN" ${RSS_WRAP:-}
sleep 4
e2e_focus_game
echo "rss: start $(rss) MB (load $(cut -d' ' -f1 /proc/loadavg))"
T0=$(date +%s.%N)
for n in $(seq 1 "$APPLIES"); do
    e2e_press Tab 0.15 1.2
    xdotool mousemove --window "$WID" "$(vx 34)" "$(vy 290)"
    sleep 0.2
    xdotool click 1
    openings $(( n + 1 ))
    sleep 0.5
    e2e_focus_game
    xdotool mousemove --window "$WID" $(( W - 4 )) $(( H - 4 ))
    [ $(( n % 10 )) -eq 0 ] && echo "rss: after $n Applies $(rss) MB"
done

e2e_press z 0.15 3
for n in $(seq 1 "$PAUSES"); do
    e2e_press Escape 0.15 0.4
    if [ "$n" -eq 1 ]; then
        import -window root "$E2E_TMP/pause.png"
        [ "$(e2e_count_colour "$E2E_TMP/pause.png" 130 314 210 34 255 255 0)" -gt 150 ] ||
            e2e_fail "no pause menu after Esc"
    fi
    e2e_press space 0.15 0.4
    [ $(( n % 10 )) -eq 0 ] && echo "rss: after $n pause menus $(rss) MB"
done
kill -TERM "$GAME_PID"
e2e_game_end 20
echo "rss: $(( $(date +%s) - ${T0%.*} )) s"
