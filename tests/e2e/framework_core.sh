#!/usr/bin/env bash
# e2e
# The framework core on the real backend: the framework demo opens the
# display from a settings file (a 1600 x 900 window, virtual 1600 x 900, and
# a 1280 x 960 window, virtual 1280 x 960), shows the start-up splash with
# its jingle (SDL's disk audio driver records the output), runs frames
# through the frame routine with the comment feed at the bottom left, and
# shows the debug overlay on F12. Screenshots of the X screen are probed.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

DEMO="$E2E_BUILD/fwdemo"
[ -x "$DEMO" ] || e2e_fail "no $DEMO"
[ -d "$E2E_BUILD/Files/Common" ] || e2e_fail "no Files/ in $E2E_BUILD"

trap 'e2e_stop_game; e2e_cleanup' EXIT


shot() {
    import -window root "$1" || e2e_fail "screenshot $1 failed"
    [ -n "${E2E_KEEP:-}" ] && echo "e2e: screenshot $1"
    return 0
}

# wait_line FILE TEXT SECONDS
wait_line() {
    local i
    for i in $(seq 1 $(( $3 * 5 ))); do
        grep -q "^$2" "$1" 2>/dev/null && return 0
        kill -0 "$GAME_PID" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# light_pixels PNG W H: pixels above 80 % grey in the top-left W x H.
light_pixels() {
    /usr/bin/convert "$1" -crop "$2x$3+0+0" +repage -colorspace gray -threshold 80% \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# run W H VW VH: one run in a W x H window on a W x H screen.
run() {
    local w="$1" h="$2" vw="$3" vh="$4" dir="$E2E_TMP/run_$1x$2"
    e2e_xvfb "$w" "$h"
    export SDL_AUDIODRIVER=disk
    export SDL_DISKAUDIOFILE="$dir/audio.raw"
    export SDL_DISKAUDIODELAY=20
    mkdir -p "$dir"
    cp -r "$E2E_BUILD/Files" "$dir/"
    rm -f "$dir/Files/Setup.ini" "$dir/Files/Debug.txt" "$dir/Files/237/scores.dat" "$dir/Files/237/crash.dat"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n\r\n[Audio]\r\nMaster = 100\r\nSound = 100\r\n' \
        "$w" "$h" >"$dir/Files/Setup.ini"
    "$DEMO" "$dir/Files" 900 >"$dir/stdout.log" 2>"$dir/stderr.log" &
    GAME_PID=$!
    wait_line "$dir/stdout.log" splash 120 || { cat "$dir/stderr.log" >&2; e2e_fail "no splash at $w x $h"; }
    grep -q "^display $w $h virtual $vw $vh window $w $h$" "$dir/stdout.log" ||
        e2e_fail "display at $w x $h: $(head -n 1 "$dir/stdout.log")"
    sleep 0.5
    shot "$dir/splash.png"
    wait_line "$dir/stdout.log" running 30 || e2e_fail "no frames at $w x $h"
    # Frame 150 stays up for 1.5 s: three comments, the newest highlighted.
    wait_line "$dir/stdout.log" hold 60 || e2e_fail "no frame 150 at $w x $h"
    sleep 0.3
    shot "$dir/frames.png"
    sleep 1.4  # the hold ends; keys go to a running loop
    local wid
    wid=$(xdotool search --name "Zavirezuz" | head -n 1)
    [ -n "$wid" ] || e2e_fail "no window titled with the game's name"
    xdotool windowfocus "$wid" 2>/dev/null
    xdotool mousemove $(( w / 2 )) $(( h / 8 ))
    xdotool keydown F12
    sleep 0.15
    xdotool keyup F12
    sleep 0.5
    shot "$dir/overlay.png"
    local i
    for i in $(seq 1 300); do
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.2
    done
    wait "$GAME_PID"
    local rc=$?
    GAME_PID=""
    [ $rc -eq 0 ] || { cat "$dir/stderr.log" >&2; e2e_fail "demo ended with $rc at $w x $h"; }
    grep -q "^frames 900 " "$dir/stdout.log" || e2e_fail "frames not run at $w x $h"
    check_run "$dir" "$w" "$h" "$vw" "$vh"
}

check_run() {
    local dir="$1" w="$2" h="$3" vw="$4" vh="$5" log="$1/Files/Debug.txt"
    [ -e "$dir/Files/237/crash.dat" ] && e2e_fail "crash.dat left behind at $w x $h"
    # The lines of the display set-up and the common assets, in order.
    local expect
    expect=$(printf '%s\n' "Applying Graphical Settings" $'\tUsing OpenGL Driver' \
        $'\tResolution : '"${w}x${h},0")
    if [ "$vw" = 1600 ]; then expect+=$'\n\tWidescreen mode!'; fi
    expect+=$'\n'$(printf '%s\n' "" "Loading : Common Objects" "" "Switching to Default Folder" "" \
        $'\tDefault Fonts' $'\tDefault Icons' $'\tLogos' $'\tBadgeGet' "" "Switching to Game Folder" "" \
        "Loading Sound effects")
    local got
    got=$(tr -d '\r' <"$log" | sed -n '/^Applying Graphical Settings$/,/^Loading Sound effects$/p')
    [ "$got" = "$expect" ] || { diff <(echo "$expect") <(echo "$got") >&2; e2e_fail "debug log at $w x $h"; }
    tr -d '\r' <"$log" | grep -q $'^\tSFX(1)$' || e2e_fail "no effect loaded at $w x $h"
    tr -d '\r' <"$log" | grep -q "Could not" && e2e_fail "an asset failed to load: $(grep 'Could not' "$log")"
    tr -d '\r' <"$log" | tail -n 4 | grep -q '^-=-=-=-=-=-=-=-=-=-=-=-=-=-$' ||
        tr -d '\r' <"$log" | grep -q '^-=-=-=-=-=-=-=-=-=-=-=-=-=-$' || e2e_fail "no closing ruler"
    # The settings file written at the end keeps the size that opened.
    tr -d '\r' <"$dir/Files/Setup.ini" | grep -q "^Width=$w$" || e2e_fail "Setup.ini width at $w x $h"
    tr -d '\r' <"$dir/Files/Setup.ini" | grep -q "^Master = 100$" || e2e_fail "Setup.ini master at $w x $h"

    # The jingle reached the audio output: the recording holds sound.
    [ -s "$dir/audio.raw" ] || e2e_fail "no audio recorded at $w x $h"
    python3 - "$dir/audio.raw" <<'PY' || e2e_fail "the recorded audio is silent at $w x $h"
import array, sys
data = open(sys.argv[1], "rb").read()
a = array.array("h", data[: len(data) // 2 * 2])
sys.exit(0 if a and max(abs(x) for x in a) > 500 else 1)
PY

    # Splash: dark blue bands (blue 50 to 98), no grey backdrop of the frames.
    local r g b
    read -r r g b <<<"$(e2e_pixel "$dir/splash.png" 20 300)"
    [ "$r" -lt 20 ] && [ "$g" -lt 20 ] && [ "$b" -gt 40 ] && [ "$b" -lt 110 ] ||
        e2e_fail "splash band colour $r $g $b at $w x $h"
    [ "$(e2e_count_colour "$dir/splash.png" 0 0 "$w" "$h" 100 100 100)" -lt 10000 ] || e2e_fail "splash shows the backdrop"

    # Frames: the backdrop and the blue panel; comments at the bottom left,
    # the newest highlighted (yellow box at alpha 0.7 over the grey) and an
    # older one plain (black box at alpha 0.7).
    e2e_expect_pixel "$dir/frames.png" $(( w - 5 )) 5 100 100 100 3 || e2e_fail "backdrop at $w x $h"
    e2e_expect_pixel "$dir/frames.png" $(( w / 4 + 5 )) $(( h * 3 / 4 - 5 )) 40 60 160 3 || e2e_fail "panel at $w x $h"
    local sy=$(( (h * 100 / vh) ))  # window pixels per 100 virtual units
    local feed_y=$(( h - 80 * sy / 100 ))
    local yellow dark
    yellow=$(e2e_count_colour "$dir/frames.png" 0 "$feed_y" 300 $(( h - feed_y )) 209 209 30)
    dark=$(e2e_count_colour "$dir/frames.png" 0 "$feed_y" 300 $(( h - feed_y )) 30 30 30)
    [ "$yellow" -gt 200 ] || e2e_fail "no highlighted comment at $w x $h ($yellow pixels)"
    [ "$dark" -gt 200 ] || e2e_fail "no plain comment at $w x $h ($dark pixels)"
    [ "$(e2e_count_colour "$dir/frames.png" 300 0 $(( w - 300 )) $(( h / 5 )) 209 209 30)" -lt 20 ] ||
        e2e_fail "comment colour outside the feed at $w x $h"
    # The overlay is off at first and shows after F12: white text at the top
    # left (anti-aliased: the pixels above 80 % grey on the grey backdrop).
    local before after
    before=$(light_pixels "$dir/frames.png" 400 $(( 170 * h / vh )))
    after=$(light_pixels "$dir/overlay.png" 400 $(( 170 * h / vh )))
    [ "$before" -lt 20 ] || e2e_fail "overlay before F12 at $w x $h ($before)"
    [ "$after" -gt 100 ] || e2e_fail "no overlay after F12 at $w x $h ($after)"
}

run 1600 900 1600 900
run 1280 960 1280 960
e2e_pass
