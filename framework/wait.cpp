#include "framework/wait.h"

#include <algorithm>

#include "framework/exitseq.h"
#include "platform/platform.h"

void SleepTakingEvents(int ms) {
    const int start = MilliSecs();
    for (;;) {
        PollSystem();
        if (AppTerminate()) Finish();
        // The difference is taken in unsigned arithmetic, so a clock wrap
        // during the wait still ends it on time.
        const int gone = static_cast<int>(static_cast<unsigned>(MilliSecs()) - static_cast<unsigned>(start));
        if (gone >= ms || gone < 0) return;
        Delay(std::min(10, ms - gone));
    }
}
