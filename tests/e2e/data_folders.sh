#!/bin/bash
# e2e
# The real game with a data folder it cannot use: an empty Files/, and a
# Files/237/ it cannot read (as root the game runs as an unprivileged user,
# so the folder really cannot be read). Each time the game names what is
# missing or unreadable on stderr and in a window that a key closes, ends
# with status 1, and writes nothing into Files/.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_game_binary
e2e_xvfb 1024 768

# run_case NAME LINE... : starts the copy in $RUN_DIR (through $WRAP when
# set), waits for its window, checks that it shows text and stays until a
# key, then that stderr holds every LINE, the status is 1 and Files/ is as
# it was.
run_case() {
    local name="$1" i wid="" bright before after
    shift
    before=$(cd "$RUN_DIR" && find Files | sort; cd "$RUN_DIR" && find Files -type f -exec md5sum {} + 2>/dev/null | sort)
    (cd "$RUN_DIR" && exec ${WRAP[@]+"${WRAP[@]}"} ./zavirezuz) >"$RUN_DIR/stdout.log" 2>"$RUN_DIR/stderr.log" &
    GAME_PID=$!
    for i in $(seq 1 100); do
        wid=$(xdotool search --name "Zavirezuz" 2>/dev/null | head -n 1)
        [ -n "$wid" ] && break
        kill -0 "$GAME_PID" 2>/dev/null || break
        sleep 0.2
    done
    [ -n "$wid" ] || { cat "$RUN_DIR/stderr.log" >&2; e2e_fail "$name: no window with the message"; }
    sleep 1
    import -window root "$E2E_TMP/$name.png" || e2e_fail "$name: screenshot failed"
    bright=$(e2e_count_colour "$E2E_TMP/$name.png" 0 0 800 200 255 255 255)
    [ "$bright" -gt 300 ] || e2e_fail "$name: no text in the window ($bright white pixels)"
    kill -0 "$GAME_PID" 2>/dev/null || e2e_fail "$name: the window closed before a key"
    xdotool windowfocus "$wid" 2>/dev/null
    e2e_press space
    e2e_game_end 10
    [ "$GAME_RC" -eq 1 ] || { cat "$RUN_DIR/stderr.log" >&2; e2e_fail "$name: exit status $GAME_RC, not 1"; }
    for line in "$@"; do
        grep -qF "$line" "$RUN_DIR/stderr.log" || { cat "$RUN_DIR/stderr.log" >&2; e2e_fail "$name: stderr lacks '$line'"; }
    done
    after=$(cd "$RUN_DIR" && find Files | sort; cd "$RUN_DIR" && find Files -type f -exec md5sum {} + 2>/dev/null | sort)
    [ "$before" = "$after" ] || e2e_fail "$name: Files/ was changed: $(diff <(echo "$before") <(echo "$after"))"
}

# --- an empty Files/ -----------------------------------------------------
RUN_DIR="$E2E_TMP/empty"
e2e_game_copy "$RUN_DIR" 1024 768
rm -rf "$RUN_DIR/Files" && mkdir "$RUN_DIR/Files"
WRAP=()
run_case empty "Files/Common/ is missing" "Files/237/ is missing" "make play"

# --- an unreadable Files/237/ ----------------------------------------------
RUN_DIR="$E2E_TMP/unreadable"
e2e_game_copy "$RUN_DIR" 1024 768
if [ "$(id -u)" -eq 0 ]; then
    # Root reads every folder: the game runs as nobody, the folder stays root's.
    command -v setpriv >/dev/null || e2e_fail "setpriv is needed to run the game unprivileged"
    chmod 755 "$E2E_TMP"
    chown -R nobody:nogroup "$RUN_DIR"
    chown root:root "$RUN_DIR/Files/237"
    WRAP=(setpriv --reuid=nobody --regid=nogroup --clear-groups --reset-env
          env DISPLAY="$DISPLAY" SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ALSOFT_DRIVERS=null
          LIBGL_ALWAYS_SOFTWARE=1 LSAN_OPTIONS="${LSAN_OPTIONS:-}" HOME="$RUN_DIR")
fi
chmod 000 "$RUN_DIR/Files/237"
run_case unreadable "Files/237/ cannot be read"
chmod 755 "$RUN_DIR/Files/237"
grep -q "is missing" "$RUN_DIR/stderr.log" && e2e_fail "unreadable: a folder that is there was called missing"
e2e_pass
