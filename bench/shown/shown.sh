#!/usr/bin/env bash
# Frames the player is shown: the real game under Xvfb in a 1600 x 900
# window with Mesa's rasteriser on 8 threads, the flips per second counted
# by the backend (ZAVIREZUZ_FLIP_STATS) over SECONDS (default 10) and the
# share of one core the process used meanwhile, on the title, in a game of
# the Monday 2025-01-13 (many enemies), in its pause menu and in a game of
# the Sunday 2026-12-13 (the darkness). Each start's engine test budgets
# come from the debug log.
#   bench/shown/shown.sh BUILD_DIR [SECONDS]
set -u
build="$(cd "${1:?usage: bench/shown/shown.sh BUILD_DIR [SECONDS]}" && pwd)"
secs="${2:-10}"
W=1600 H=900
. "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_init "$build"
e2e_game_binary
e2e_xvfb $W $H
export LP_NUM_THREADS=8 ZAVIREZUZ_FLIP_STATS=1
RUN="$E2E_TMP/run"

# The last flip count the game told: "FLIPS MS".
flips_now() { grep '^platform: flips ' "$RUN/stderr.log" | tail -n 1 | awk '{print $3, $5}'; }
ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
# sample NAME: flips per second and the share of a core over $secs seconds.
sample() {
    local f0 t0 f1 t1 c0 c1
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "$1: the game ended"
    read -r f0 t0 <<<"$(flips_now)"
    c0=$(ticks)
    sleep "$secs"
    read -r f1 t1 <<<"$(flips_now)"
    c1=$(ticks)
    awk -v f0="${f0:-0}" -v f1="${f1:-0}" -v t0="${t0:-0}" -v t1="${t1:-1}" -v a="$c0" -v b="$c1" \
        -v s="$secs" -v hz="$(getconf CLK_TCK)" -v n="$1" -v load="$(cut -d' ' -f1 /proc/loadavg)" \
        'BEGIN { fps = t1 > t0 ? 1000 * (f1 - f0) / (t1 - t0) : 0
                 printf "%-12s shown %5.1f frames/s   CPU %5.1f %% of a core   load %s\n", n, fps, 100 * (b - a) / hz / s, load }'
}
budgets() {
    awk '/Main sprites|Glowy Sprites|Particles :|Lower Limits/ { sub(/^[ \t]+/, ""); printf "%s; ", $0 }' \
        "$RUN/Files/Debug.txt"
    echo
}
# start: a fresh copy of the game, up to its title screen.
start() {
    e2e_stop_game
    rm -rf "$RUN"
    e2e_game_copy "$RUN" $W $H
    e2e_start_game "$RUN"
    sleep 4  # the loading wait and the calendar's slide-in
    e2e_focus_game
    xdotool mousemove $((W - 4)) 4
    echo "engine test: $(budgets)"
}
# play YYYY-MM-DD: moves the title's date back to the day and starts it;
# the day's card shows meanwhile, the game's frames all the same.
play() {
    local ups lefts i
    read -r ups lefts <<<"$(python3 -c "import datetime as d; n=(d.date.today()-d.date.fromisoformat('$1')).days; print(n//7, n%7)")"
    for i in $(seq 1 "$ups"); do e2e_press Up 0.1 0.1; done
    for i in $(seq 1 "$lefts"); do e2e_press Left 0.1 0.1; done
    sleep 0.5
    e2e_press z 0.2 0.2
    sleep 3
}

echo "shown: ${W}x${H} window, LP_NUM_THREADS=8, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
start
sample title
play 2025-01-13
sample "Mon game"
e2e_press Escape 0.15 0.5
sample "pause menu"
start
play 2026-12-13
sample "Sun game"
e2e_stop_game
