/*
 * Polls the players in turn for one who holds a control.
 */
#include "game/frame/anyplayer.h"

#include "framework/controls.h"

int AnyPlayerHolds(int control) {
    for (int p = 1; p <= PlayerCount; ++p)
        if (PlayKey(control, p) != 0) return 1;
    return 0;
}
