#!/usr/bin/env bash
# Runs every benchmark of a build dir under its own Xvfb: bench/run.sh BUILD_DIR
# Extra arguments go to bench_sprites (e.g. --seconds 1 --counts 1000).
set -euo pipefail
build="$(cd "${1:?usage: bench/run.sh BUILD_DIR [bench_sprites args]}" && pwd)"
shift
here="$(cd "$(dirname "$0")" && pwd)"
. "$here/../tests/e2e/lib.sh"
set +e
e2e_init "$build"
e2e_xvfb 1280 720
echo "bench: Mesa software GL under Xvfb on $DISPLAY, $(nproc) cores"
cd "$build"
"$build/bench_sprites" "$@"
