#!/usr/bin/env bash
# Runs every benchmark of a build dir under its own Xvfb:
#   bench/run.sh BUILD_DIR [bench_sprites arguments, e.g. --seconds 1 --counts 1000]
# Each bench/<name>/ builds an executable bench_<name>; all of them run, the
# sprite benchmark first (it takes the extra arguments).
set -euo pipefail
build="$(cd "${1:?usage: bench/run.sh BUILD_DIR [bench_sprites args]}" && pwd)"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../tests/e2e/lib.sh"
set +e
e2e_init "$build"
# Large enough for the game frame benchmark's 1600 x 900 and 1280 x 960 windows.
e2e_xvfb 1600 960
echo "bench: Mesa software GL under Xvfb on $DISPLAY, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
cd "$build"
status=0
for d in "$here"/*/; do
    name="bench_$(basename "$d")"
    [ -x "$build/$name" ] || continue
    echo
    echo "== $name"
    if [ "$name" = bench_sprites ]; then
        "$build/$name" "$@" || status=1
    else
        "$build/$name" || status=1
    fi
done
# Scripts beside a benchmark (bench/<name>/*.sh) take the build dir, with
# their own X server.
for script in "$here"/*/*.sh; do
    [ -f "$script" ] || continue
    echo
    echo "== $(basename "$(dirname "$script")")/$(basename "$script")"
    bash "$script" "$build" || status=1
done
exit $status
