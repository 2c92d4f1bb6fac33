#include "main/joysticks.h"

#include "framework/controls.h"
#include "platform/platform.h"

void SampleJoysticks() {
    StickCount = JoyCount();
    if (StickCount > 4) StickCount = 4;
    if (StickCount < 0) StickCount = 0;
    for (int n = 1; n <= StickCount; ++n) {
        const int p = n - 1;
        StickBut[n] = JoyButtonCaps(p);
        Stick[n] = JoyName(p);
        StickX[n] = JoyX(p);
        StickY[n] = JoyY(p);
        StickZ[n] = JoyZ(p);
        StickU[n] = JoyU(p);
        StickV[n] = JoyV(p);
        StickR[n] = JoyR(p);
        StickOn[n] = 1;
        if (JoyHat(p) == -1.0f) StickHat[n] = 1;
    }
}
