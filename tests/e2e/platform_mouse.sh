#!/usr/bin/env bash
# e2e
# The pointer in window pixels of the size the program opened: in a window,
# and in a smaller full-screen size stretched over the desktop (positions
# scaled both ways: moving the pointer from the program and reading it back
# after xdotool moves it).
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_xvfb 1024 768
demo="$E2E_BUILD/platform_demo"
[ -x "$demo" ] || e2e_fail "no $demo"

# check W H DEPTH WARP_X WARP_Y MOVE_X MOVE_Y EXPECT_X EXPECT_Y
check() {
    local out="$E2E_TMP/mouse$1x$2x$3.txt"
    timeout 30 "$demo" mouse "$1" "$2" "$3" 3 >"$out" 2>&1 &
    local pid=$! i
    for i in $(seq 100); do
        grep -q '^warped$' "$out" && break
        sleep 0.1
    done
    grep -q '^warped$' "$out" || { cat "$out" >&2; e2e_fail "$1 x $2 (depth $3): demo did not start"; }
    sleep 0.3
    local loc
    loc="$(xdotool getmouselocation)"
    case "$loc" in
    "x:$4 y:$5 "*) ;;
    *) e2e_fail "$1 x $2 (depth $3): MoveMouse(100, 100) put the pointer at $loc, expected $4,$5" ;;
    esac
    xdotool mousemove "$6" "$7"
    wait $pid
    grep -q '^mouse 100 100$' "$out" || e2e_fail "$1 x $2 (depth $3): no 100,100 after MoveMouse: $(cat "$out")"
    grep -q "^mouse $8 $9\$" "$out" || e2e_fail "$1 x $2 (depth $3): expected mouse $8 $9 in: $(cat "$out")"
}

# A 640 x 480 window, centred on the 1024 x 768 screen at (192, 144).
check 640 480 0 292 244 512 384 320 240
# 800 x 600 full screen stretched by 1.28 over the desktop.
check 800 600 32 128 128 512 384 400 300
e2e_pass
