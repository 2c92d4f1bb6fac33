#!/usr/bin/env bash
# Idle CPU of the real game: the title screen and the closing screen, each
# sampled from /proc/PID/stat (user + system time of every thread) over
# SECONDS (default 10), in a W x H window (default 800 x 600) under Xvfb.
#   bench/ui/idle.sh BUILD_DIR [SECONDS] [WxH]
set -u
build="$(cd "${1:?usage: bench/ui/idle.sh BUILD_DIR [SECONDS] [WxH]}" && pwd)"
secs="${2:-10}"
size="${3:-800x600}"
W=${size%x*} H=${size#*x}
. "$(dirname "$0")/../../tests/e2e/lib.sh"
e2e_init "$build"
e2e_game_binary
e2e_xvfb "$W" "$H"

RUN="$E2E_TMP/run"
mkdir -p "$RUN"
cp "$BIN" "$RUN/"
cp -r "$build/Files" "$RUN/"
rm -f "$RUN/Files/Setup.ini" "$RUN/Files/237/scores.dat"
# A fast start: budgets as the engine test would leave them on a fast machine.
printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n' "$W" "$H" >"$RUN/Files/Setup.ini"
(cd "$RUN" && exec ./zavirezuz) >"$RUN/stdout.log" 2>"$RUN/stderr.log" &
GAME_PID=$!

ticks() { awk '{print $14 + $15}' "/proc/$GAME_PID/stat"; }
# sample NAME: the share of one core over $secs seconds.
sample() {
    local t0 t1 hz
    hz=$(getconf CLK_TCK)
    t0=$(ticks)
    sleep "$secs"
    t1=$(ticks)
    awk -v a="$t0" -v b="$t1" -v s="$secs" -v hz="$hz" -v n="$1" \
        'BEGIN { printf "%-8s idle CPU %5.1f %% of a core over %d s\n", n, 100 * (b - a) / hz / s, s }'
}

# The title: the settings hint shows at the top left.
for i in $(seq 1 240); do
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "the game ended during start-up"
    WID=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
    if [ -n "$WID" ] && import -window "$WID" "$E2E_TMP/wait.png" 2>/dev/null; then
        v=$(/usr/bin/convert "$E2E_TMP/wait.png" -crop "120x14+2+4" +repage -colorspace gray -format "%[fx:maxima]" info:)
        python3 -c "import sys; sys.exit(0 if float('${v:-0}') > 0.9 else 1)" && break
    fi
    sleep 0.5
done
sleep 2
echo "idle: ${W}x${H} window, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
sample title
xdotool windowfocus "$WID" 2>/dev/null
xdotool keydown Escape
sleep 0.5
xdotool keyup Escape
sleep 2
sample closing
e2e_stop_game
