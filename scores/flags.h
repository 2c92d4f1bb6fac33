// Flag words: flag n is bit n - 1.
#pragma once

// 1 when flag n (1..32) of the word is set.
int GetFlag(int word, int n);
// The word with bits 30 and 31 cleared and flag n (1..30) set to on (0 or 1).
int SetFlag(int word, int n, int on);
