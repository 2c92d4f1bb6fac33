#!/usr/bin/env bash
# Runs every fuzz target for a bounded time from its seed corpus; any crash,
# leak or sanitizer report fails the run.
set -euo pipefail
build=$1
seconds=${2:-15}
here=$(cd "$(dirname "$0")" && pwd)
status=0
for name in scores setup complete; do
  corpus=$(mktemp -d)
  cp "$here"/corpus/"$name"/* "$corpus"/ 2>/dev/null || true
  echo "fuzz_$name: $seconds s"
  if ! "$build/fuzz_$name" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -artifact_prefix="$corpus/" \
       -print_final_stats=0 "$corpus" > "$corpus.log" 2>&1; then
    tail -n 40 "$corpus.log"
    for crash in "$corpus"/crash-* "$corpus"/leak-* "$corpus"/timeout-*; do
      [ -f "$crash" ] && echo "input: $(base64 -w0 < "$crash")"
    done
    echo "fuzz_$name FAILED"
    status=1
  else
    grep -E "^#[0-9]+.*DONE|Done [0-9]+ runs" "$corpus.log" | tail -n 1 || true
  fi
  rm -rf "$corpus" "$corpus.log"
done
exit $status
