#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seed corpus (inputs up
# to 1 MB); any crash, leak or sanitizer report fails the run. The scratch
# corpus folders go on every exit, a kill included.
# run.sh BUILD [SECONDS] [WORKERS]  (WORKERS > 1: that many fuzzing processes per target)
set -euo pipefail
build=$1
seconds=${2:-15}
workers=${3:-1}
here=$(cd "$(dirname "$0")" && pwd)
scratch=$(mktemp -d "${TMPDIR:-/tmp}/fuzzrun.XXXXXX")
trap 'rm -rf "$scratch"' EXIT
trap 'exit 130' INT TERM
status=0
for name in scores setup complete; do
  corpus=$scratch/$name
  mkdir -p "$corpus"
  cp "$here"/corpus/"$name"/* "$corpus"/
  echo "fuzz_$name: $seconds s"
  parallel=()
  [ "$workers" -gt 1 ] && parallel=(-fork="$workers")
  if ! "$build/fuzz_$name" "${parallel[@]}" -max_total_time="$seconds" -max_len=1048576 -rss_limit_mb=2048 \
       -timeout=10 -artifact_prefix="$corpus/" -print_final_stats=1 "$corpus" > "$corpus.log" 2>&1; then
    tail -n 40 "$corpus.log"
    for crash in "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-* "$corpus"/oom-*; do
      [ -f "$crash" ] && echo "input: $(base64 -w0 < "$crash" | head -c 4096)"
    done
    echo "fuzz_$name FAILED"
    status=1
  else
    # One process prints its totals; forked workers only their progress lines.
    runs=$(grep -Eo "^stat::number_of_executed_units: *[0-9]+" "$corpus.log" | grep -Eo "[0-9]+$" | tail -n 1 || true)
    [ -n "$runs" ] || runs=$(grep -Eo "^#[0-9]+: cov" "$corpus.log" | grep -Eo "[0-9]+" | tail -n 1 || true)
    [ -n "$runs" ] && echo "fuzz_$name: $runs runs, $((runs / seconds)) a second"
  fi
done
exit $status
