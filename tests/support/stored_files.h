// The three stored files back to "not read yet", their tables emptied, as at
// the program's start: a test that reads or saves them after another test
// did so in the same process starts from where the game starts.
#pragma once

#include "framework/settings.h"
#include "framework/storedfile.h"
#include "game/complete.h"
#include "scores/scoretable.h"
#include "world/lists.h"

inline void ForgetStoredFiles() {
    for (StoredFile* s : {&SettingsStore, &ScoresStore, &CompletionStore}) NoteRead(*s, FileRead::NotRead);
    Highscores.Clear();
    ClearList(complete);
}
