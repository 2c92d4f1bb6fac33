#!/usr/bin/env bash
# e2e
# Display modes and full screen on a bare X server (no window manager):
# the mode list holds the usual sizes that fit the desktop and nothing
# larger; full screen at the desktop size and at a smaller size both cover
# the whole screen, the smaller one stretched, and the screenshot holds the
# window's own pixels.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_xvfb 1024 768
demo="$E2E_BUILD/platform_demo"
[ -x "$demo" ] || e2e_fail "no $demo"

modes="$(e2e_run_timeout 30 "$demo" modes 2>/dev/null)" || e2e_fail "modes failed"
for m in "640 480" "800 600" "1024 768"; do
    grep -q "^mode $m 32 60$" <<<"$modes" || e2e_fail "mode $m missing from: $modes"
done
awk '$1 == "mode" && ($2 > 1024 || $3 > 768) { bad = 1 } END { exit bad }' <<<"$modes" ||
    e2e_fail "modes larger than the desktop: $modes"

# fullscreen W H: runs the demo in full screen, grabs the X screen while the
# picture is up, then lets the demo end.
fullscreen() {
    local w="$1" h="$2" fifo="$E2E_TMP/in$1" out="$E2E_TMP/out$1"
    mkfifo "$fifo"
    timeout 60 "$demo" fullscreen "$w" "$h" "$E2E_TMP/shot$w.png" <"$fifo" >"$out" 2>&1 &
    local pid=$!
    exec 4>"$fifo"
    local i
    for i in $(seq 100); do
        grep -q '^shown$' "$out" && break
        kill -0 $pid 2>/dev/null || break
        sleep 0.1
    done
    grep -q '^shown$' "$out" || { exec 4>&-; cat "$out" >&2; e2e_fail "full screen $w x $h not shown"; }
    /usr/bin/import -window root "$E2E_TMP/root$w.png" || e2e_fail "cannot grab the screen"
    echo >&4
    exec 4>&-
    wait $pid || { cat "$out" >&2; e2e_fail "demo full screen $w x $h failed"; }
    grep -q "^window $w $h$" "$out" || e2e_fail "full screen $w x $h reports $(grep '^window' "$out")"
    grep -q '^saved 1$' "$out" || e2e_fail "full screen $w x $h: screenshot not saved"
}

bad=0
probe() {  # FILE NAME X Y R G B [TOLERANCE]
    local file="$1" name="$2"
    shift 2
    if ! e2e_expect_pixel "$file" "$@"; then
        echo "  ($name in $(basename "$file"))" >&2
        bad=1
    fi
}

# The desktop's own size: the screen shows exactly the window's pixels.
fullscreen 1024 768
ae="$(/usr/bin/compare -metric AE "$E2E_TMP/shot1024.png" "$E2E_TMP/root1024.png" null: 2>&1)"
[ "$ae" = "0" ] || { echo "screen and screenshot differ in $ae pixels" >&2; bad=1; }
# The 640 x 480 scene stretched by 1.6.
for f in "$E2E_TMP/root1024.png" "$E2E_TMP/shot1024.png"; do
    probe "$f" background 1010 750 30 30 60 0
    probe "$f" "alpha blend" 768 80 128 0 128 2
    probe "$f" "diamond centre" 480 131 255 255 0 0
    probe "$f" "picture white" 120 120 255 255 255 0
done

# A smaller size, stretched over the desktop; the screenshot is 800 x 600.
fullscreen 800 600
[ "$(/usr/bin/convert "$E2E_TMP/shot800.png" -format '%wx%h' info:)" = "800x600" ] ||
    { echo "800 x 600 screenshot has the wrong size" >&2; bad=1; }
probe "$E2E_TMP/root800.png" background 1010 750 30 30 60 0
probe "$E2E_TMP/root800.png" "alpha blend (stretched)" 768 80 128 0 128 2
probe "$E2E_TMP/shot800.png" "alpha blend" 600 62 128 0 128 2
probe "$E2E_TMP/shot800.png" "diamond centre" 375 102 255 255 0 0
/usr/bin/convert "$E2E_TMP/root800.png" -resize '800x600!' "$E2E_TMP/root800s.png"
rmse="$(e2e_rmse "$E2E_TMP/shot800.png" "$E2E_TMP/root800s.png")"
awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.05) }' ||
    { echo "stretched screen differs from the 800 x 600 screenshot (RMSE ${rmse:-?})" >&2; bad=1; }

[ $bad -eq 0 ] || e2e_fail "full screen does not show what it must"
e2e_pass
