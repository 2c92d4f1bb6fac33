/*
 * Copies the state of up to four joysticks into slots 1 to 4, which stand for platform ports 0 to
 * 3.
 */
#include "main/joysticks.h"

#include "framework/controls.h"
#include "platform/platform.h"

void SampleJoysticks() {
    StickCount = JoyCount();
    if (StickCount > 4) StickCount = 4;
    if (StickCount < 0) StickCount = 0;
    for (int n = 1; n <= StickCount; ++n) {
        const int p = n - 1;
        Stick[n].buttons = JoyButtonCaps(p);
        Stick[n].name = JoyName(p);
        Stick[n].x = JoyX(p);
        Stick[n].y = JoyY(p);
        Stick[n].z = JoyZ(p);
        Stick[n].u = JoyU(p);
        Stick[n].v = JoyV(p);
        Stick[n].r = JoyR(p);
        Stick[n].on = 1;
        // Sets the flag but never clears it, so a slot whose hat is not centred keeps its earlier
        // value.
        if (JoyHat(p) == -1.0f) Stick[n].hat = 1;
    }
}
