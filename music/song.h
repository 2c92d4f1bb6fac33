// Songs: instrument samples from the music folder and song files of five
// line sets (drums, chords, bass, melody, accompaniment).
#pragma once

#include <string>

// Loads "music/d1-N.wav", "music/d2-N.wav" and the bass, lead and
// accompaniment variants that exist, N = 1..8.
void OSVM_Load();
// Reads "music/<name>.ini" and starts the song. seed -1 takes the clock;
// tempo is the length of two rows in ms. A missing song file (or a folder of
// that name) clears the line counts and stretch modes and nothing else, so a
// song that plays goes on with its current section. A song that cannot be
// played (an empty drum, bass, melody or accompaniment set, or an empty line
// in one) stops what was playing. Both write a debug line.
void OSVM_NewSong(const std::string& name, int seed, int tempo);
void OSVM_Stop();
void OSVM_Pan(float separation);

// The song-file reader alone: fills the line sets and stretch modes from the
// open stream. Returns the number of quoted lines dropped beyond the limit.
int OSVM_ReadSongLines(int stream);
