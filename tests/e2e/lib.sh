# Shared helpers for the end-to-end scripts (source it, do not run it).
#
#   . "$(dirname "$0")/lib.sh"
#   e2e_init "$1"                 # build dir; makes a scratch dir $E2E_TMP
#   e2e_xvfb 1600 900             # own X server; exports DISPLAY
#   ...run binaries, then e2e_pass / e2e_fail "why"
#
# Each script gets its own Xvfb (never xvfb-run -a: it races under ctest -j);
# the display number comes back through -displayfd. Everything started here
# is stopped on exit.

set -u

E2E_LIB_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

E2E_XVFB_PID=""
E2E_TMP=""
E2E_BUILD=""

# e2e_stop_xvfb: stops the script's X server, if one runs.
e2e_stop_xvfb() {
    if [ -n "$E2E_XVFB_PID" ]; then
        kill "$E2E_XVFB_PID" 2>/dev/null
        wait "$E2E_XVFB_PID" 2>/dev/null
        E2E_XVFB_PID=""
    fi
    rm -f "$E2E_TMP/displayfd"
}

e2e_cleanup() {
    e2e_stop_xvfb
    if [ -n "$E2E_TMP" ] && [ -z "${E2E_KEEP:-}" ]; then
        rm -rf "$E2E_TMP"
    fi
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

# The program under test: one started into $GAME_PID is killed when the
# script ends (the test is over: nothing to save). e2e_game_binary sets
# $BIN to the real game after checking it and its data folder, and arms
# that clean-up; scripts running another program arm it with
#   trap 'e2e_stop_game; e2e_cleanup' EXIT
GAME_PID=""
e2e_stop_game() {
    if [ -n "$GAME_PID" ] && kill -0 "$GAME_PID" 2>/dev/null; then
        kill -9 "$GAME_PID" 2>/dev/null
        wait "$GAME_PID" 2>/dev/null
    fi
    GAME_PID=""
}
e2e_game_binary() {
    BIN="$E2E_BUILD/zavirezuz"
    [ -x "$BIN" ] || e2e_fail "no zavirezuz in $E2E_BUILD"
    [ -d "$E2E_BUILD/Files" ] || e2e_fail "no Files/ in $E2E_BUILD"
    trap 'e2e_stop_game; e2e_cleanup' EXIT
}

# e2e_game_copy DIR W H: a copy of the game and its data folder in DIR
# without the stored files (settings, log, scores, completions, marker), and
# a settings file asking for a W x H window.
e2e_game_copy() {
    local dir="$1"
    mkdir -p "$dir"
    cp "$BIN" "$dir/"
    cp -r "$E2E_BUILD/Files" "$dir/"
    rm -f "$dir/Files/Setup.ini" "$dir/Files/Debug.txt" "$dir/Files/237/complete.dat" \
        "$dir/Files/237/scores.dat" "$dir/Files/237/crash.dat"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n' "$2" "$3" >"$dir/Files/Setup.ini"
}

# e2e_brightest PNG X Y W H: the highest grey level (0..1) inside the rectangle.
e2e_brightest() {
    /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -colorspace gray -format "%[fx:maxima]" info:
}

# e2e_prompt_shown PNG W H: status 0 when the title screen's start prompt
# (white text across the middle of the screen) is on the picture.
e2e_prompt_shown() {
    local v
    v=$(e2e_brightest "$1" $(( $2 / 2 - 150 )) $(( $3 / 2 - 12 )) 300 24)
    python3 -c "import sys; sys.exit(0 if float('$v') > 0.8 else 1)"
}

# e2e_end_key I: the key for the I-th try of ending the program: space (a
# key on the closing screen), with Esc again every sixth try, for an Esc the
# title screen missed in a stalled frame (on the closing screen it is a key
# like any other).
e2e_end_key() {
    if [ $(( $1 % 6 )) -eq 0 ]; then echo Escape; else echo space; fi
}

# e2e_end_program RUN_DIR: Esc on the title screen, then a key on the
# closing screen until the program in $GAME_PID ends; fails unless it ends
# within 40 s with status 0 (the tail of RUN_DIR/stderr.log shown then).
e2e_end_program() {
    local i w rc
    e2e_press Escape 0.3 0.12
    for i in $(seq 1 60); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.5
        w=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
        [ -n "$w" ] && xdotool windowfocus "$w" 2>/dev/null
        e2e_press "$(e2e_end_key "$i")" 0.12 0.12
    done
    kill -0 "$GAME_PID" 2>/dev/null && e2e_fail "the program did not end after Esc and a key"
    wait "$GAME_PID"
    rc=$?
    GAME_PID=""
    [ $rc -eq 0 ] || { tail -20 "$1/stderr.log" >&2; e2e_fail "exit status $rc"; }
}

# e2e_start_game DIR [WRAPPER...]: starts the game copy in DIR (through the
# wrapper command, if any) into $GAME_PID, output in DIR/stdout.log and
# DIR/stderr.log, and waits until its debug log says "Finished Loading";
# fails when it ends first or takes over 120 s.
e2e_start_game() {
    local dir="$1" i
    shift
    (cd "$dir" && exec "$@" ./zavirezuz) >"$dir/stdout.log" 2>"$dir/stderr.log" &
    GAME_PID=$!
    for i in $(seq 1 240); do
        kill -0 "$GAME_PID" 2>/dev/null || { cat "$dir/stderr.log" >&2; e2e_fail "the game ended during start-up"; }
        grep -q "Finished Loading" "$dir/Files/Debug.txt" 2>/dev/null && return 0
        sleep 0.5
    done
    e2e_fail "no end of loading after 120 s"
}

# e2e_focus_game: focuses the game's window; $WID is its id.
e2e_focus_game() {
    WID=$(xdotool search --name "Zavirezuz" | head -n 1)
    [ -n "$WID" ] || e2e_fail "no game window"
    xdotool windowfocus "$WID" 2>/dev/null
}

# e2e_game_end SECONDS: waits up to SECONDS for the program in $GAME_PID to
# end; then $GAME_RC is its exit status (124 when it still runs) and
# $GAME_PID is cleared once it has ended.
e2e_game_end() {
    local i
    for i in $(seq 1 $(( $1 * 4 ))); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.25
    done
    if kill -0 "$GAME_PID" 2>/dev/null; then
        GAME_RC=124
        return
    fi
    wait "$GAME_PID"
    GAME_RC=$?
    GAME_PID=""
}

# e2e_count_colour PNG X Y W H R G B: pixels of the rectangle within 4% of
# the colour.
e2e_count_colour() {
    /usr/bin/convert "$1" -crop "$4x$5+$2+$3" +repage -fuzz 4% -fill black +opaque "rgb($6,$7,$8)" \
        -fill white -opaque "rgb($6,$7,$8)" -colorspace gray -format "%[fx:int(mean*w*h+0.5)]" info:
}

# e2e_shot_window WID FILE: the window cut out of the whole screen (a window
# that has just been resized cannot always be read on its own).
e2e_shot_window() {
    local geo pos size
    geo=$(xdotool getwindowgeometry "$1")
    pos=$(echo "$geo" | sed -n 's/.*Position: \([0-9]*\),\([0-9]*\).*/+\1+\2/p')
    size=$(echo "$geo" | sed -n 's/.*Geometry: \([0-9]*x[0-9]*\).*/\1/p')
    import -window root -crop "$size$pos" +repage "$2" || e2e_fail "screenshot $2 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $2"
    return 0
}

# e2e_press KEY [HOLD] [AFTER]: one key press, held HOLD seconds (long
# enough for a frame to see it), then AFTER seconds of rest.
e2e_press() {
    xdotool keydown "$1"
    sleep "${2:-0.12}"
    xdotool keyup "$1"
    sleep "${3:-0.12}"
}

# e2e_ms [SECONDS]: the wall clock in milliseconds, or SECONDS (a decimal
# such as 0.5) in milliseconds.
e2e_ms() {
    local t="${1:-${EPOCHREALTIME/[.,]/.}}" i f
    i=${t%%.*} f=${t#*.}
    [ "$f" = "$t" ] && f=""
    f="${f}000"
    echo $(( ${i:-0} * 1000 + 10#${f:0:3} ))
}

# e2e_wait_screen SECONDS FILE CHECK [ARGS...]: screenshots the whole screen
# into FILE until `CHECK FILE ARGS...` succeeds (status 0), or status 1 when
# SECONDS (a decimal) pass first; FILE then holds the last screenshot, for
# the message. At least one screenshot is checked. A loaded machine draws
# late: wait for the state, never a fixed time.
e2e_wait_screen() {
    local end file="$2"
    end=$(( $(e2e_ms) + $(e2e_ms "$1") ))
    shift 2
    while :; do
        if import -window root "$file" 2>/dev/null && "$1" "$file" "${@:2}" 2>/dev/null; then
            [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $file"
            return 0
        fi
        [ "$(e2e_ms)" -lt "$end" ] || return 1
        sleep 0.1
    done
}

# e2e_press_until KEY FILE BEFORE AFTER [HOLD] [SECONDS]: one press of KEY
# from the screen state BEFORE to AFTER, lasting until the game has
# answered it. BEFORE and AFTER are a check command and its words (no
# quoting), run with the screenshot (into FILE) appended as in
# e2e_wait_screen. The key is held until AFTER shows or HOLD seconds pass
# (default 8: screens that act once per press however long it is held; a
# short HOLD for screens that wait for the key's release), then AFTER may
# show up to 5 s later (a loaded machine can take seconds over a frame of
# llvmpipe). A press the game missed (it stalled through the whole press,
# or ran no frame since the last release) is made again, but only while
# the screen still shows BEFORE: a press taken twice, or answered with
# anything but AFTER, fails (or, taken twice late, leaves the next press's
# AFTER and the final state one step off). Status 1 when AFTER does not
# show within SECONDS (default 40).
e2e_press_until() {
    local key="$1" file="$2" before="$3" after="$4" hold="${5:-8}" end
    end=$(( $(e2e_ms) + $(e2e_ms "${6:-40}") ))
    while :; do
        xdotool keydown "$key"
        # A few frames before the first look: a screenshot costs more.
        sleep 0.15
        if e2e_wait_screen "$hold" "$file" $after; then
            xdotool keyup "$key"
            return 0
        fi
        xdotool keyup "$key"
        e2e_wait_screen 5 "$file" $after && return 0
        e2e_wait_screen 2 "$file" $before || return 1
        [ "$(e2e_ms)" -lt "$end" ] || return 1
        sleep 0.2
    done
}

# e2e_cal: the calendar as the title screen lays it out. Subcommands:
#   cell W H D M Y     probe point inside the cell of D-M-Y (away from its digits)
#   move D M Y KEYS    the date after the arrow keys (U D L R letters)
# Worked out in the shell: it is asked for at every press and screenshot.
e2e_cal_days() {
    case "$1" in
    4 | 6 | 9 | 11) echo 30 ;;
    2) if [ $(( $2 % 4 )) -eq 0 ]; then echo 29; else echo 28; fi ;;
    *) echo 31 ;;
    esac
}
e2e_cal() {
    if [ "$1" = cell ]; then
        # Cells from Monday of the 1st's week (date's %u is 1 on Mondays).
        local i=$(( $4 - 1 + $(date -d "$6-$5-01" +%u) - 1 ))
        echo $(( $2 / 2 - 175 + 50 * (i % 7) + 38 )) $(( $3 / 2 + 200 + 40 * (i / 7) + 6 ))
        return
    fi
    local d="$2" m="$3" y="$4" keys="$5" j n
    for (( j = 0; j < ${#keys}; j++ )); do
        n=$(e2e_cal_days "$m" "$y")
        case "${keys:j:1}" in U) d=$(( d - 7 )) ;; D) d=$(( d + 7 )) ;; L) d=$(( d - 1 )) ;; R) d=$(( d + 1 )) ;; esac
        if [ "$d" -gt "$n" ]; then m=$(( m + 1 )) d=1; fi
        if [ "$d" -lt 1 ]; then
            m=$(( m - 1 ))
            d=$(e2e_cal_days $(( m > 0 ? m : 12 )) "$y")
        fi
        if [ "$m" -lt 1 ]; then m=$(( m + 12 )) y=$(( y - 1 )); fi
        if [ "$m" -gt 12 ]; then m=$(( m - 12 )) y=$(( y + 1 )); fi
    done
    echo "$d" "$m" "$y"
}

# e2e_init BUILD_DIR: checks the build dir, makes $E2E_TMP (kept when
# E2E_KEEP is set, for looking at screenshots).
e2e_init() {
    E2E_BUILD="$(cd "${1:?build dir expected}" && pwd)"
    E2E_TMP="$(mktemp -d "${TMPDIR:-/tmp}/e2e.$(basename "$0" .sh).XXXXXX")"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: scratch folder $E2E_TMP"
    return 0
}

# e2e_xvfb WIDTH HEIGHT: starts Xvfb on a free display, exports DISPLAY; a
# server the script started before is stopped first.
e2e_xvfb() {
    local w="${1:-1280}" h="${2:-720}" fifo
    e2e_stop_xvfb
    fifo="$E2E_TMP/displayfd"
    mkfifo "$fifo"
    Xvfb -screen 0 "${w}x${h}x24" -nolisten tcp -noreset -displayfd 3 3>"$fifo" \
        >"$E2E_TMP/xvfb.log" 2>&1 &
    E2E_XVFB_PID=$!
    local num=""
    # The server writes its display number once it accepts connections.
    if ! read -r -t 20 num <"$fifo" || [ -z "$num" ]; then
        cat "$E2E_TMP/xvfb.log" >&2
        e2e_fail "Xvfb did not start"
    fi
    export DISPLAY=":$num"
    unset WAYLAND_DISPLAY
    export SDL_VIDEODRIVER=x11
    export SDL_AUDIODRIVER=dummy
    export ALSOFT_DRIVERS=null
    export LIBGL_ALWAYS_SOFTWARE=1
    # Sanitizer builds: blocks that system libraries keep until exit are not
    # our leaks.
    export LSAN_OPTIONS="suppressions=$E2E_LIB_DIR/platform_lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
}

e2e_pass() {
    echo "PASS: $(basename "$0")"
    exit 0
}

e2e_fail() {
    echo "FAIL: $(basename "$0"): $*" >&2
    exit 1
}

# e2e_run_timeout SECONDS CMD...: runs CMD, failing the test when it hangs.
e2e_run_timeout() {
    local secs="$1"
    shift
    timeout -k 5 "$secs" "$@"
    local rc=$?
    [ $rc -eq 124 ] && e2e_fail "timed out after ${secs}s: $*"
    return $rc
}

# e2e_pixel FILE X Y: prints the pixel's colour as "R G B" (0..255).
e2e_pixel() {
    /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r+0.5)] %[fx:int(255*p{$2,$3}.g+0.5)] %[fx:int(255*p{$2,$3}.b+0.5)]" info:
}

# e2e_expect_pixel FILE X Y R G B [TOLERANCE]: fails unless every channel of
# the pixel lies within TOLERANCE (default 8) of the expected colour.
e2e_expect_pixel() {
    local file="$1" x="$2" y="$3" r="$4" g="$5" b="$6" tol="${7:-8}"
    local got
    got="$(e2e_pixel "$file" "$x" "$y")" || e2e_fail "cannot read $file"
    set -- $got
    local d
    for pair in "$1:$r" "$2:$g" "$3:$b"; do
        d=$(( ${pair%%:*} - ${pair##*:} ))
        [ $d -lt 0 ] && d=$(( -d ))
        if [ $d -gt "$tol" ]; then
            echo "pixel ($x,$y) of $(basename "$file") is $got, expected $r $g $b (±$tol)" >&2
            return 1
        fi
    done
    return 0
}

# e2e_rmse A B: prints the normalised root-mean-square difference (0..1) of
# two pictures of the same size.
e2e_rmse() {
    /usr/bin/compare -metric RMSE "$1" "$2" null: 2>&1 | sed -n 's/.*(\(.*\)).*/\1/p'
}

# e2e_key KEY...: sends key taps to the focused window with xdotool.
e2e_key() {
    xdotool key --delay 60 "$@"
}
