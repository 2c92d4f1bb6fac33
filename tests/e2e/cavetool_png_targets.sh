#!/bin/bash
# e2e
# cavetool --png over what already stands at the picture's name: a device
# node, a FIFO, a folder, a link, and a picture whose rewrite fails (a
# file-size limit, a folder it may not write). A failed write gives status 1
# and leaves what was there as it was, with no temporary beside it; only a
# whole picture replaces the old one. Device nodes are made in the scratch
# folder only.
. "$(dirname "$0")/lib.sh"
e2e_init "$1"
TOOL="$E2E_BUILD/cavetool"
[ -x "$TOOL" ] || e2e_fail "no cavetool in $E2E_BUILD"
S="$E2E_TMP/pics"
mkdir -p "$S"

# refused PATH WHAT: cavetool --png PATH fails with status 1 and leaves the
# entry as `stat` saw it before, and no temporary.
refused() {
    local before after rc
    before=$(stat -c '%F %i' "$1")
    e2e_run_timeout 60 "$TOOL" 2024-01-01 --png "$1" >/dev/null 2>"$E2E_TMP/err"
    rc=$?
    [ "$rc" -eq 1 ] || e2e_fail "$2: status $rc, not 1"
    after=$(stat -c '%F %i' "$1" 2>/dev/null)
    [ "$before" = "$after" ] || e2e_fail "$2: '$before' became '${after:-nothing}'"
    [ ! -e "$1.tmp" ] || e2e_fail "$2: a temporary was left"
}

if mknod "$S/null" c 1 3 2>/dev/null; then
    refused "$S/null" "a character device"
fi
mkfifo "$S/fifo"
refused "$S/fifo" "a FIFO"
mkdir "$S/folder.png"
refused "$S/folder.png" "a folder"
echo "someone's file" >"$E2E_TMP/elsewhere"
ln -s "$E2E_TMP/elsewhere" "$S/link.png"
refused "$S/link.png" "a link"
grep -q "someone's file" "$E2E_TMP/elsewhere" || e2e_fail "the file behind the link was written"

# A picture is replaced whole, and keeps its mode.
echo "an old picture" >"$S/cave.png"
chmod 600 "$S/cave.png"
e2e_run_timeout 60 "$TOOL" 2024-01-01 --png "$S/cave.png" >/dev/null 2>&1 || e2e_fail "a picture over an old one failed"
[ "$(head -c 4 "$S/cave.png" | tail -c 3)" = "PNG" ] || e2e_fail "the old picture was not replaced"
[ "$(stat -c %a "$S/cave.png")" = 600 ] || e2e_fail "the picture's mode became $(stat -c %a "$S/cave.png")"

# A rewrite that fails leaves the old picture.
cp "$S/cave.png" "$E2E_TMP/cave.orig"
(ulimit -f 1 && exec "$TOOL" 2024-01-02 --png "$S/cave.png") >/dev/null 2>&1
rc=$?
[ "$rc" -eq 1 ] || e2e_fail "a picture over the file-size limit gave status $rc, not 1"
cmp -s "$S/cave.png" "$E2E_TMP/cave.orig" || e2e_fail "a failed rewrite changed or removed the old picture"
[ ! -e "$S/cave.png.tmp" ] || e2e_fail "a failed rewrite left its temporary"
if [ "$(id -u)" -ne 0 ]; then
    chmod 555 "$S"
    e2e_run_timeout 60 "$TOOL" 2024-01-02 --png "$S/cave.png" >/dev/null 2>&1
    rc=$?
    chmod 755 "$S"
    [ "$rc" -eq 1 ] || e2e_fail "a picture in a read-only folder gave status $rc, not 1"
    cmp -s "$S/cave.png" "$E2E_TMP/cave.orig" || e2e_fail "a read-only folder lost its picture"
fi

e2e_pass
