#!/usr/bin/env bash
# e2e
# The platform demo under Xvfb: opens a window, makes images and fonts,
# closes and reopens the window at another size (textures must survive),
# draws images, rotated rectangles, blend modes, sprites and text, and saves
# a screenshot; sprites of one image go to the GPU in one draw call. The screenshot is probed at known places for known colours
# and compared, tolerantly, with the expected picture; a run on SDL's
# offscreen driver must give the same picture.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_xvfb 1024 768

demo="$E2E_BUILD/platform_demo"
[ -x "$demo" ] || e2e_fail "no $demo"
shot="$E2E_TMP/shot.png"
out="$E2E_TMP/out.txt"
e2e_run_timeout 60 "$demo" shot "$shot" >"$out" 2>"$E2E_TMP/err.txt"
rc=$?
cat "$E2E_TMP/err.txt" >&2
[ $rc -eq 0 ] || e2e_fail "demo exited with $rc: $(cat "$out")"
grep -q '^saved 1$' "$out" || e2e_fail "screenshot not saved"
grep -q '^window 640 480$' "$out" || e2e_fail "reopened window has the wrong size: $(cat "$out")"
grep -q '^platform: SDL video driver x11$' "$E2E_TMP/err.txt" || e2e_fail "video driver not logged"
[ "$(/usr/bin/convert "$shot" -format '%wx%h' info:)" = "640x480" ] || e2e_fail "screenshot is not 640x480"

bad=0
probe() {  # NAME X Y R G B [TOLERANCE]
    local name="$1"
    shift
    if ! e2e_expect_pixel "$shot" "$@"; then
        echo "  ($name)" >&2
        bad=1
    fi
}
bg="30 30 60"
probe background 630 470 $bg
# Test picture (loaded from PNG, black masked) at scale 1 and 2, nearest.
probe "picture red" 28 28 255 0 0 0
probe "picture green" 76 28 0 255 0 0
probe "picture blue" 28 76 0 0 255 0
probe "picture white" 76 76 255 255 255 0
probe "picture masked centre" 52 52 $bg 0
probe "picture x2 red" 116 36 255 0 0 0
probe "picture x2 green" 212 36 0 255 0 0
probe "picture x2 blue" 116 132 0 0 255 0
probe "picture x2 white" 212 132 255 255 255 0
probe "picture x2 masked centre" 164 84 $bg 0
probe "picture x2 right edge" 227 100 255 255 255 0
probe "picture x2 beyond edge" 229 100 $bg 0
# Square turned 45 degrees about its top-left corner (300, 40).
probe "diamond centre" 300 82 255 255 0 0
probe "diamond left of corner" 290 45 $bg 0
probe "unturned square would be here" 350 50 $bg 0
# Blend modes.
probe "solid red" 420 50 255 0 0 0
probe "alpha 0.5 blue over red" 480 50 128 0 128 2
probe "light base" 420 130 60 60 60 0
probe "light added" 480 130 160 110 80 2
probe "shade base" 540 50 200 200 200 0
probe "shade multiplied" 600 50 100 200 0 2
probe "mask opaque half" 524 108 255 0 255 0
probe "mask alpha-100 half not drawn" 544 108 $bg 0
# The written image: orange when drawn, then rewritten green in the frame.
probe "written image before rewrite" 596 116 255 160 0 0
probe "written image after rewrite" 596 156 0 200 0 0
# Oval, line and a scaled, turned rectangle.
probe "oval centre" 340 320 0 255 255 0
probe "oval bounding-box corner" 302 302 $bg 0
probe "turned rectangle centre" 520 369 255 0 128 0
line_found=0
for y in 308 309 310 311; do
    e2e_expect_pixel "$shot" 500 $y 255 128 0 8 2>/dev/null && line_found=1
done
[ $line_found -eq 1 ] || { echo "line at y 310 not found" >&2; bad=1; }

# Text: the lit pixels must lie inside the box the layer measured, and fill
# most of its width.
text_box() {  # NAME: checks the bounding box of lit pixels against "text NAME x y w h"
    local name="$1" x y w h box bw bh bx by
    read -r x y w h <<<"$(sed -n "s/^text $name //p" "$out")"
    [ -n "${h:-}" ] || { echo "no text $name line" >&2; bad=1; return; }
    [ "$w" -gt 0 ] && [ "$h" -gt 0 ] || { echo "text $name measures $w x $h" >&2; bad=1; return; }
    # Look in a margin of 20 pixels around the measured box.
    box="$(/usr/bin/convert "$shot" -crop "$((w + 40))x$((h + 40))+$((x - 20))+$((y - 20))" +repage \
        -fill black -fuzz 20% -opaque "rgb(30,30,60)" -colorspace gray -threshold 40% -format '%@' info:)"
    IFS='x+' read -r bw bh bx by <<<"$box"
    bx=$((bx + x - 20))
    by=$((by + y - 20))
    if [ "$bx" -lt $((x - 1)) ] || [ "$by" -lt $((y - 1)) ] || [ $((bx + bw)) -gt $((x + w + 1)) ] ||
        [ $((by + bh)) -gt $((y + h + 1)) ] || [ "$bw" -lt $((w * 3 / 4)) ] || [ "$bh" -lt $((h / 3)) ]; then
        echo "text $name: lit box ${bw}x${bh}+${bx}+${by} does not fit measured ${w}x${h}+${x}+${y}" >&2
        bad=1
    fi
}
text_box truetype
text_box fallback

expected="$(dirname "$0")/platform_demo_expected.png"
rmse="$(e2e_rmse "$shot" "$expected")"
echo "RMSE against the expected picture: $rmse"
awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.03) }' || {
    echo "screenshot differs from $expected (RMSE ${rmse:-?})" >&2
    bad=1
}

# Sprites of one image in changing colour, alpha, scale and rotation reach
# the GPU in one draw call; alternating images cost one call each.
calls="$(e2e_run_timeout 30 "$demo" batch 2>/dev/null)"
grep -q '^drawcalls same 1$' <<<"$calls" || { echo "one-image sprites not batched: $calls" >&2; bad=1; }
grep -q '^drawcalls alternating 500$' <<<"$calls" || { echo "alternating images: $calls" >&2; bad=1; }

# The same run on SDL's offscreen driver (no X server): the same picture.
off="$E2E_TMP/offscreen.png"
env -u DISPLAY SDL_VIDEODRIVER=offscreen timeout 60 "$demo" shot "$off" >"$E2E_TMP/off.txt" 2>"$E2E_TMP/offerr.txt" ||
    { cat "$E2E_TMP/offerr.txt" >&2; echo "offscreen run failed" >&2; bad=1; }
grep -q '^platform: SDL video driver offscreen$' "$E2E_TMP/offerr.txt" ||
    { echo "offscreen driver not logged" >&2; bad=1; }
if [ -f "$off" ]; then
    rmse="$(e2e_rmse "$shot" "$off")"
    awk -v r="$rmse" 'BEGIN { exit !(r != "" && r < 0.01) }' ||
        { echo "offscreen picture differs from the X11 one (RMSE ${rmse:-?})" >&2; bad=1; }
fi

if [ $bad -ne 0 ]; then
    cp "$shot" "$E2E_BUILD/platform_demo_failed.png" 2>/dev/null &&
        echo "screenshot kept as $E2E_BUILD/platform_demo_failed.png" >&2
    e2e_fail "screenshot does not show what it must"
fi
e2e_pass
