#!/bin/bash
# e2e
# The real game without a display: with DISPLAY unset, and with DISPLAY
# naming an X server that is not there, it says on stderr what is missing
# and ends with status 1 within seconds instead of running unseen; the
# offscreen driver is used only when SDL_VIDEODRIVER asks for it.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary

# run NAME ENV...: the game in its own copy of the data folder, under env.
run() {
    local name="$1" dir="$E2E_TMP/$1"
    shift
    mkdir -p "$dir"
    cp "$BIN" "$dir/"
    cp -r "$E2E_BUILD/Files" "$dir/"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=800\r\nHeight=600\r\nESS=0\r\n' >"$dir/Files/Setup.ini"
    (cd "$dir" && env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER SDL_AUDIODRIVER=dummy \
        ALSOFT_DRIVERS=null "$@" timeout -k 5 30 ./zavirezuz) >"$dir/out.log" 2>"$dir/err.log"
    RC=$?
    ERR="$dir/err.log"
}

run unset
[ $RC -eq 1 ] || e2e_fail "no DISPLAY: exit status $RC, not 1 ($(tail -3 "$ERR"))"
grep -q "no display: DISPLAY is not set" "$ERR" || e2e_fail "no DISPLAY: no message naming it: $(cat "$ERR")"
grep -q "No display could be opened" "$ERR" || e2e_fail "no DISPLAY: no closing message: $(cat "$ERR")"

run gone DISPLAY=:9999
[ $RC -eq 1 ] || e2e_fail "absent X server: exit status $RC, not 1"
grep -q 'the X display ":9999"' "$ERR" || e2e_fail "absent X server: not named: $(cat "$ERR")"

e2e_pass
