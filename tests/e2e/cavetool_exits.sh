#!/bin/bash
# e2e
# cavetool's answers to bad input and failures: bad dates and a reversed
# range give status 1 with a message, a picture that cannot be written gives
# status 1, and killing the tool ends its worker processes.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
TOOL="$E2E_BUILD/cavetool"
[ -x "$TOOL" ] || e2e_fail "no cavetool in $E2E_BUILD"
TOOL_PID=""
trap '[ -n "$TOOL_PID" ] && kill -9 "$TOOL_PID" 2>/dev/null; e2e_cleanup' EXIT

# expect STATUS MESSAGE ARGS...: the status and a stderr line holding MESSAGE.
expect() {
    local want="$1" msg="$2"
    shift 2
    e2e_run_timeout 120 "$TOOL" "$@" >"$E2E_TMP/out" 2>"$E2E_TMP/err"
    local rc=$?
    [ "$rc" -eq "$want" ] || e2e_fail "cavetool $* gave status $rc, not $want: $(head -c 300 "$E2E_TMP/err")"
    [ -z "$msg" ] || grep -q -- "$msg" "$E2E_TMP/err" || e2e_fail "cavetool $*: no '$msg' in: $(head -c 300 "$E2E_TMP/err")"
}

for bad in 2023-02-31 2023-02-29 2024-6-15x 2024-13-01 2024-00-10 2147483647-01-01 0-01-01 2024-06-15-; do
    expect 1 "is not a date" "$bad"
done
expect 1 "is not a date" 2024-01-01 2024-02-30
expect 1 "ends before it begins" 2024-03-02 2024-03-01
expect 0 "" 2024-02-29
grep -q "^date 2024-02-29" "$E2E_TMP/out" || e2e_fail "no summary for a leap day"
expect 2 "usage" --jobs
expect 2 "--jobs" 2024-01-01 --jobs 0

# Pictures that cannot be written: a file in a missing folder, a range into
# a missing folder, a range into a folder where a file is in the way.
expect 1 "cannot write" 2024-01-01 --png "$E2E_TMP/none/cave.png"
expect 1 "not a folder" 2024-01-01 2024-01-03 --png "$E2E_TMP/none"
mkdir -p "$E2E_TMP/pics/2024-01-02.png"
expect 1 "could not be written" 2024-01-01 2024-01-03 --png "$E2E_TMP/pics" --jobs 2
[ -s "$E2E_TMP/pics/2024-01-01.png" ] || e2e_fail "the pictures that could be written are missing"

# More jobs than cores are not started.
expect 0 "" 2024-01-01 2024-01-02 --jobs 100000 --quiet
used=$(sed -n 's/.*(\([0-9]*\) jobs).*/\1/p' "$E2E_TMP/err")
[ -n "$used" ] && [ "$used" -le "$(nproc)" ] || e2e_fail "jobs not bounded: $(cat "$E2E_TMP/err")"

# workers_of PID: the tool's worker processes still alive.
workers_of() { pgrep -P "$1" | wc -l; }
for sig in TERM KILL; do
    "$TOOL" 2000-01-01 2400-01-01 --jobs 3 --quiet >/dev/null 2>"$E2E_TMP/long_$sig.err" &
    TOOL_PID=$!
    for i in $(seq 1 50); do
        [ "$(workers_of "$TOOL_PID")" -eq 3 ] && break
        sleep 0.1
    done
    [ "$(workers_of "$TOOL_PID")" -eq 3 ] || e2e_fail "no three workers started"
    sleep 1.5  # long enough for a line of progress
    kids=$(pgrep -P "$TOOL_PID" | tr '\n' ' ')
    kill -"$sig" "$TOOL_PID"
    wait "$TOOL_PID" 2>/dev/null
    TOOL_PID=""
    for i in $(seq 1 50); do
        alive=0
        for k in $kids; do kill -0 "$k" 2>/dev/null && alive=$((alive + 1)); done
        [ "$alive" -eq 0 ] && break
        sleep 0.1
    done
    [ "$alive" -eq 0 ] || { kill -9 $kids 2>/dev/null; e2e_fail "$alive workers outlived SIG$sig of the tool"; }
done
grep -q "dates$" "$E2E_TMP/long_TERM.err" || e2e_fail "no progress on stderr for a long range"
e2e_pass
