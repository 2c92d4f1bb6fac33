#!/bin/bash
# Rewrites golden/ from a Release build's playtool (build/release, built
# here with its data folder). Run it when a change of the game changes the
# traces on purpose, and commit the new traces with that change.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j "${JOBS:-6}" --target playtool datafolder
"$here/traces.sh" "$build/playtool" --write
