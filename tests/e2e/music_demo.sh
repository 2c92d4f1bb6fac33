# e2e
# e2e serial
#!/usr/bin/env bash
# The demo song through the real software mixer and SDL's disk audio
# driver: all five tracks start notes, the output is not silent, and note
# onsets fall on the 100 ms row grid.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" ./musicdemo 13 1 > "$work/notes.txt"
python3 - "$work/out.raw" "$work/notes.txt" <<'PY'
import struct, sys
raw = open(sys.argv[1], 'rb').read()
notes = [l.split() for l in open(sys.argv[2]) if l.startswith('note')]
tracks = {int(n[2]) for n in notes}
assert tracks == {0, 1, 2, 3, 4}, f"tracks that played: {sorted(tracks)}"
n = len(raw) // 4
assert n > 44100 * 8, f"only {n} frames written"
samples = struct.unpack(f'<{n*2}h', raw[:n*4])
peak = max(abs(v) for v in samples)
assert peak > 3000, f"output too quiet (peak {peak})"
# The tick starts notes on the 100 ms row grid: a row may start late when
# a frame is late, but the lateness never adds up.
times = sorted({int(x[1]) for x in notes})
def on_grid(a):
    return sum(1 for t in times if (t - a) % 100 <= 30)
anchor = max(range(100), key=on_grid)
late = [(t - anchor) % 100 for t in times]
on_time = on_grid(anchor)
assert on_time >= 0.9 * len(times), f"note starts off the row grid: {late}"
# The audio follows it: the attacks heard (rises of the 5 ms envelope of
# the differenced signal) stand at the note starts, after one output
# latency, and not half a row later.
mono = [samples[2*i] + samples[2*i+1] for i in range(n)]
w = 220
diff = [abs(mono[i] - mono[i-1]) for i in range(1, n)]
env = [sum(diff[i:i+w]) / w for i in range(0, len(diff) - w, w)]
rise = [0.0] + [max(0.0, env[i] - env[i-1]) for i in range(1, len(env))]
def at(lag_ms):
    vals = [max(rise[k] for k in range((t + lag_ms) // 5, (t + lag_ms) // 5 + 3) if k < len(rise))
            for t in times if (t + lag_ms) // 5 + 3 < len(rise)]
    return sum(vals) / max(1, len(vals))
lag = max(range(0, 500, 5), key=at)
on, off = at(lag), at(lag + 50)
assert on > 2 * off, f"no row rhythm in the audio (at note starts {on:.1f}, half a row later {off:.1f})"
print(f"music ok: {len(notes)} notes, attack {on:.1f} at note starts (latency {lag} ms) vs {off:.1f} between, peak {peak}")
PY
