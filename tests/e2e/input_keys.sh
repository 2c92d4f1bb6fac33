# e2e
#!/usr/bin/env bash
# Keys typed with xdotool into the real binary under Xvfb reach KeyHit and
# GetChar with the Windows key codes: letters, digits, Shift as the left
# Shift code, Backspace as code 8, arrows and F-keys without a character,
# and a held key whose auto-repeat types characters but counts one hit.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
e2e_xvfb 800 600

out="$E2E_TMP/keys.txt"
"$E2E_BUILD/platform_demo" keys 15 >"$out" 2>"$E2E_TMP/demo.log" &
demo=$!
for _ in $(seq 100); do
    grep -q '^ready' "$out" 2>/dev/null && break
    sleep 0.1
done
grep -q '^ready' "$out" || { cat "$E2E_TMP/demo.log" >&2; e2e_fail "demo did not start"; }

win="$(xdotool search --sync --name 'platform demo keys' | head -1)"
[ -n "$win" ] || e2e_fail "no demo window"
xdotool windowfocus "$win"
xdotool mousemove --window "$win" 50 50
sleep 0.3

e2e_key a b shift+c 7 BackSpace Left F5 semicolon KP_Add Control_R Return
# Held long enough for the server's auto-repeat (660 ms delay, 25 per second).
xdotool keydown x
sleep 1.2
xdotool keyup x
sleep 0.5
kill "$demo" 2>/dev/null
wait "$demo" 2>/dev/null

expect() { grep -qx "$1" "$out" || { cat "$out" >&2; e2e_fail "missing \"$1\""; }; }
expect "KeyHit 65 1"      # a
expect "KeyHit 66 1"      # b
expect "KeyHit 160 1"     # left Shift
expect "KeyHit 67 1"      # c
expect "KeyHit 55 1"      # 7
expect "KeyHit 8 1"       # Backspace
expect "KeyHit 37 1"      # Left
expect "KeyHit 116 1"     # F5
expect "KeyHit 186 1"     # ;
expect "KeyHit 107 1"     # numeric pad +
expect "KeyHit 163 1"     # right Ctrl
expect "KeyHit 13 1"      # Return
expect "KeyHit 88 1"      # x, held: one hit

# Typed characters in order (x repeated by the auto-repeat).
chars="$(sed -n 's/^GetChar //p' "$out" | tr '\n' ' ')"
case "$chars" in
    "97 98 67 55 8 59 43 13 120 120 120"*) ;;
    *) cat "$out" >&2; e2e_fail "typed characters were: $chars" ;;
esac
# No generic Shift or Ctrl codes.
if grep -qE '^KeyHit (16|17|18) ' "$out"; then e2e_fail "generic modifier code reported"; fi
e2e_pass
