// Numbered sound effects on a ring of effect channels.
#pragma once

// Channel handles: 0..4 music tracks, 20..255 effect ring, 256 jingle.
extern int Channel[260];
extern int LChan;         // effect channel used last (20 at start)
extern int sfx[201];      // effect n (1..200) from "001.wav".."200.wav"
extern int MusicChannel;

// Plays effect n (1..200) at rate (0.25..4), volume (0..1) and pan (-1..1)
// on the next channel of the ring, scaled by the sound and master volumes.
// Nothing plays while the sound volume is 0 or the effect is not loaded.
int PlaySFX(int n, float rate = 1, float volume = 1, float pan = 0);
// Plays a sound once on the music channel at the music and master volumes.
int PlayMusic(int sound);

// a * b / 100 / 100 as a channel volume, uncapped (no overflow for any
// settings read from the file).
float VolumeProduct(int a, int b);

// Channel and sfx emptied (no handles), as at program start.
void ClearSoundTables();
