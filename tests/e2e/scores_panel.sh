#!/bin/bash
# e2e
# The score panel of the real game under Xvfb: a fixture score file with 60
# records of today's date (and 55 of another date) shows the history graph,
# the ranking table and the thanks box, and the record's details while the
# pointer is over a graph column or a ranking row; after the title screen
# has shown that date and Esc has ended the game, the file holds exactly
# that date's 50 newest and 25 best records and every record of the other
# date.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"

e2e_game_binary
command -v python3 >/dev/null || e2e_fail "python3 is needed for the fixture"

press() { e2e_press "$1" 0.12 0.12; }

# share PNG W H X Y EXPR: the part (0..1) of the rectangle's pixels for which
# the -fx expression holds.
share() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -fx "$6" -format "%[fx:mean]" info:
}
above() {  # VALUE LIMIT
    python3 -c "import sys; sys.exit(0 if float('$1') > float('$2') else 1)"
}

# check_at W H: one run of the game in a W x H window.
check_at() {
    local W=$1 H=$2
    B=$((H - 10))
    S="$E2E_TMP/shots_${W}x${H}"
    RUN="$E2E_TMP/run_${W}x${H}"
    mkdir -p "$S" "$RUN"
    cp "$BIN" "$RUN/"
    cp -r "$E2E_BUILD/Files" "$RUN/"
    rm -f "$RUN/Files/Setup.ini" "$RUN/Files/Debug.txt" "$RUN/Files/237/complete.dat" "$RUN/Files/237/scores.dat"
    printf '[Graphics]\r\nFullscreen = False\r\nWidth=%d\r\nHeight=%d\r\n' $W $H >"$RUN/Files/Setup.ini"

    read -r TD TM TY <<<"$(date +'%-d %-m %Y')"
    TODAY=$((TY * 370 + TM * 32 + TD))
    OTHER=$((TODAY - 1))
    FIXTURE="$RUN/Files/237/scores.dat"
    # Today: N00 (newest) .. N59 (oldest). N00..N49 score 100 + 15 i; of the
    # ten oldest the even ones score 1000 + i (among the best) and the odd ones
    # 5. So the 25 best are the five high old ones and N30..N49: 55 stay.
    python3 - "$FIXTURE" "$TODAY" "$OTHER" "$TY" "$TM" "$TD" <<'PY'
import sys
path, today, other, y, m, d = sys.argv[1], *map(int, sys.argv[2:])
base = ((((y * 12 + m) * 31 + d) * 24 + 9) * 60 + 30) * 60
lines = []
def rec(score, name, stamp, mode, badges=0, done=0):
    lines.append(f"{score}|{name}|{badges}|{stamp}|0|{mode}|0|0")
    lines.append("|".join(["0"] * 29 + [str(done)]))
for i in range(60):
    score = 100 + 15 * i if i < 50 else (1000 + i if i % 2 == 0 else 5)
    rec(score, f"N{i:02d}", base - 10 * i, today, badges=(1 | 4 | 1 << 15) if i == 4 else 0,
        done=1 if i % 4 == 0 else 0)
for i in range(55):
    rec(1 + i, f"O{i:02d}", base - 1000 - i, other)
with open(path, "wb") as f:
    f.write(("\r\n".join(lines) + "\r\n").encode("latin-1"))
PY

    e2e_xvfb $W $H
    (cd "$RUN" && exec ./zavirezuz) >"$RUN/stdout.log" 2>"$RUN/stderr.log" &
    GAME_PID=$!

    # The title screen with the panel: the thanks box's yellow first line
    # (shown once more than 10 ranking rows are filled).
    THANKS="(r>0.7&&g>0.7&&b<0.4)?1:0"
    DETAILS="(r>0.45&&g>0.45&&b>0.45)?1:0"
    for i in $(seq 1 240); do
        kill -0 "$GAME_PID" 2>/dev/null || { cat "$RUN/stderr.log" >&2; e2e_fail "the game ended during start-up"; }
        if import -window root "$E2E_TMP/wait.png" 2>/dev/null; then
            v=$(share "$E2E_TMP/wait.png" 300 24 $((W - 320)) 8 "$THANKS")
            above "$v" 0.01 && break
        fi
        sleep 0.5
    done
    [ "$i" -lt 240 ] || e2e_fail "no thanks box after 120 s"
    WID=$(xdotool search --name "Zavirezuz" | head -n 1)
    [ -n "$WID" ] || e2e_fail "no game window"
    xdotool windowfocus "$WID" 2>/dev/null
    xdotool mousemove 20 300

    # The panel slid in: graph points, ranking rows, no details box, and the
    # thanks box's first line where it was on the last look. Screenshots
    # are BMPs: quick to write on a loaded machine.
    LAST_THANKS=""
    settled() {
        local t="$E2E_TMP/thanks_$(e2e_ms).png" ok=1
        /usr/bin/convert "$1" -crop 300x24+$((W - 320))+8 +repage "$t"
        [ -n "$LAST_THANKS" ] && above 0.001 "$(e2e_rmse "$LAST_THANKS" "$t")" && ok=0
        LAST_THANKS=$t
        [ $ok -eq 0 ] &&
            above "$(share "$1" 318 150 $((W - 328)) $((B - 150)) "(g>0.8&&b<0.45)?1:0")" 0.005 &&
            above "$(share "$1" 316 272 $((W - 324)) $((B - 426)) "(r>0.8&&g>0.8&&b>0.8)?1:0")" 0.01 &&
            ! above "$(share "$1" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")" 0.5
    }
    e2e_wait_screen 60 "$S/a_panel.bmp" settled || true
    # History graph: the points (yellow to green) within the graph area.
    v=$(share "$S/a_panel.bmp" 318 150 $((W - 328)) $((B - 150)) "(g>0.8&&b<0.45)?1:0")
    above "$v" 0.005 || e2e_fail "no history graph points ($v)"
    # Ranking table: white text in the rows.
    v=$(share "$S/a_panel.bmp" 316 272 $((W - 324)) $((B - 426)) "(r>0.8&&g>0.8&&b>0.8)?1:0")
    above "$v" 0.01 || e2e_fail "no ranking rows ($v)"
    # No details box while nothing is pointed at or held.
    v=$(share "$S/a_panel.bmp" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")
    above "$v" 0.5 && e2e_fail "details box without a pointer"

    # Over graph column 5 (record N04, with three badges): the details box.
    xdotool mousemove $((W - 14 - 18 * 4)) $((B - 40))
    # icon PNG N: the icon of badge N in the details box.
    icon() { above "$(share "$1" 14 14 $((W - 4 - 320 + 20 * ($2 - 1) + 2)) $((B - 474)) "(r>0.6&&b<0.4)?1:0")" 0.05; }
    column_up() {
        above "$(share "$1" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")" 0.5 && icon "$1" 1 && icon "$1" 3 && icon "$1" 16
    }
    e2e_wait_screen 30 "$S/b_column.bmp" column_up || true
    v=$(share "$S/b_column.bmp" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")
    above "$v" 0.5 || e2e_fail "no details box over a graph column ($v)"
    # Its badge icons: flags 1, 3 and 16 of the icon strip.
    crop() { /usr/bin/convert "$1" -crop 330x140+$((W - 332))+$((B - 566)) +repage "$2"; }
    crop "$S/b_column.bmp" "$E2E_TMP/b_details.png"
    for n in 1 3 16; do
        v=$(share "$S/b_column.bmp" 14 14 $((W - 4 - 320 + 20 * (n - 1) + 2)) $((B - 474)) "(r>0.6&&b<0.4)?1:0")
        above "$v" 0.05 || e2e_fail "no icon of badge $n in the details ($v)"
    done
    v=$(share "$S/b_column.bmp" 14 14 $((W - 4 - 320 + 20 + 2)) $((B - 474)) "(r>0.6&&b<0.4)?1:0")
    above "$v" 0.05 && e2e_fail "an icon for a badge not collected"

    # Over ranking row 3: the details of another record.
    xdotool mousemove $((W - 180)) $((B - 426 + 34 + 8))
    # The details box, with other details than the column's.
    row_up() {
        above "$(share "$1" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")" 0.5 || return 1
        crop "$1" "$E2E_TMP/c_details.png"
        above "$(e2e_rmse "$E2E_TMP/b_details.png" "$E2E_TMP/c_details.png")" 0.005
    }
    e2e_wait_screen 30 "$S/c_row.bmp" row_up || true
    v=$(share "$S/c_row.bmp" 60 30 $((W - 65)) $((B - 480)) "$DETAILS")
    above "$v" 0.5 || e2e_fail "no details box over a ranking row ($v)"
    crop "$S/c_row.bmp" "$E2E_TMP/c_details.png"
    d=$(e2e_rmse "$E2E_TMP/b_details.png" "$E2E_TMP/c_details.png")
    above "$d" 0.005 || e2e_fail "row and column show the same details ($d)"

    # Esc ends the title screen, a key the closing screen; the exit writes the file.
    xdotool mousemove 20 300
    sleep 0.2
    e2e_end_program "$RUN"

    python3 - "$FIXTURE" "$TODAY" "$OTHER" <<'PY' || e2e_fail "the score file after the exit is wrong"
import sys
path, today, other = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])
data = open(path, "rb").read()
assert data.endswith(b"\r\n") and b"\n" not in data.replace(b"\r\n", b""), "not CR LF lines"
lines = data.decode("latin-1").split("\r\n")[:-1]
assert len(lines) % 2 == 0, f"{len(lines)} lines"
recs = [lines[i].split("|") for i in range(0, len(lines), 2)]
stamps = [int(r[3]) for r in recs]
assert stamps == sorted(stamps, reverse=True), "not newest first"
mine = sorted(r[1] for r in recs if int(r[5]) == today)
want = sorted([f"N{i:02d}" for i in range(50)] + [f"N{i:02d}" for i in (50, 52, 54, 56, 58)])
assert mine == want, f"today's records: {mine}"
others = sorted(r[1] for r in recs if int(r[5]) == other)
assert others == [f"O{i:02d}" for i in range(55)], f"other date: {len(others)}"
n04 = [r for r in recs if r[1] == "N04"][0]
assert n04[2] == str(1 | 4 | 1 << 15), n04
print(f"score file: {len(recs)} records, {len(mine)} of today")
PY
}

check_at 1280 960
check_at 1600 900

e2e_pass
