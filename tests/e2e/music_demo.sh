# e2e
# e2e serial
#!/usr/bin/env bash
# The demo song through the real software mixer and SDL's disk audio
# driver: all five tracks start notes, the output is not silent, rows are
# due on the 100 ms grid and never start before they are due, and each
# note is heard where the mixer's output stood when it was cued. Every
# check is taken against the player's own schedule and the mixer's own
# output clock, which the demo prints with each note, not against the wall
# clock: a loaded machine makes ticks late and the disk driver slow, and
# neither moves what is measured.
set -euo pipefail
build=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$build"
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$work/out.raw" ./musicdemo 13 1 > "$work/notes.txt"
python3 - "$work/out.raw" "$work/notes.txt" <<'PY'
import struct, sys
raw = open(sys.argv[1], 'rb').read()
# note <ms> <track> <due> <from> <to>
notes = [list(map(int, l.split()[1:])) for l in open(sys.argv[2]) if l.startswith('note')]
tracks = {n[1] for n in notes}
assert tracks == {0, 1, 2, 3, 4}, f"tracks that played: {sorted(tracks)}"
n = len(raw) // 4
assert n > 0, "no output written"
samples = struct.unpack(f'<{n*2}h', raw[:n*4])
peak = max(abs(v) for v in samples)
assert peak > 3000, f"output too quiet (peak {peak})"
# Rows fall due on the 100 ms grid from the first (a late tick does not move
# the next row), and no row starts before it is due.
dues = sorted({d for _, _, d, _, _ in notes})
off = [d for d in dues if (d - dues[0]) % 100]
assert not off, f"rows due off the 100 ms grid: {off[:10]}"
early = [(t, d) for t, _, d, _, _ in notes if t < d]
assert not early, f"notes started before their row was due: {early[:10]}"
# The audio follows the cues: the attacks heard (rises of the 5 ms envelope
# of the differenced signal) stand where the output stood when the note was
# cued, after one fixed output latency, and not half a row (2205 frames)
# later. A cue is placed between the output frames mixed before and after
# its tick; ticks that spanned more than a quarter row of output are left out.
mono = [samples[2*i] + samples[2*i+1] for i in range(n)]
w = 220
diff = [abs(mono[i] - mono[i-1]) for i in range(1, n)]
env = [sum(diff[i:i+w]) / w for i in range(0, len(diff) - w, w)]
rise = [0.0] + [max(0.0, env[i] - env[i-1]) for i in range(1, len(env))]
cues = sorted({(a, b) for _, _, _, a, b in notes if b - a <= 1100})
def at(lag):
    vals = []
    for a, b in cues:
        first, last = (a + lag) // w, (b + lag) // w + 2
        if last < len(rise):
            vals.append(max(rise[first:last + 1]))
    return sum(vals) / max(1, len(vals)), len(vals)
lag = max(range(0, 8820, w), key=lambda l: at(l)[0])
(on, heard), (between, _) = at(lag), at(lag + 2205)
assert heard >= 20, f"only {heard} cues placed in the output"
assert on > 2 * between, f"no row rhythm in the audio (at the cues {on:.1f}, half a row later {between:.1f})"
print(f"music ok: {len(notes)} notes, {len(dues)} rows, attack {on:.1f} at {heard} cues "
      f"(latency {lag} frames) vs {between:.1f} between, peak {peak}")
PY
