/*
 * Draws the option widgets and applies pointer or key input to the settings in the same call.
 * OptionButton and ControlButton write straight into Options and KeyV, while OptionSlider hands
 * the new value back and leaves storing it to the caller. The first two follow the panel through
 * optin, the button by shifting its position and the control by refusing input until optin reaches
 * 0. They change the draw size as they go, so a caller has to set its own afterwards.
 */
#include "framework/widgets.h"

#include <string>

#include "framework/appstate.h"
#include "framework/assets.h"
#include "framework/controls.h"
#include "framework/draw.h"
#include "framework/fontslots.h"
#include "framework/frame.h"
#include "framework/keynames.h"
#include "framework/settings.h"
#include "framework/textutil.h"
#include "platform/platform.h"

namespace {

void AudioLabels(std::string labels[6]) {
    // The marker is replaced by the first driver's label. With no drivers it stays, which leaves a
    // single choice that a click cannot change.
    if (labels[0] != "AUDIO") return;
    for (size_t k = 0; k < AuxDrivers.size() && k < 6; ++k) {
        labels[k] = "Audio Driver|" + AuxDrivers[k];
    }
}

}  // namespace

int OptionChoices(const std::string labels[6]) {
    // Counts up to the last label that is set, gaps included: labels 0 and 3 alone make four
    // choices, and values 1 and 2 then show label 0.
    for (int k = 5; k >= 1; --k) {
        if (!labels[k].empty()) return k + 1;
    }
    return 1;
}

std::string OptionShownLabel(const std::string labels[6], int v) {
    if (v >= 1 && v <= 5 && !labels[v].empty()) return labels[v];
    return labels[0];
}

int OptionButton(int option, int x, int y, int firstIcon, const std::string& label0,
                 const std::string& label1, const std::string& label2, const std::string& label3,
                 const std::string& label4, const std::string& label5) {
    if (option < 0 || option >= 100) return 0;
    std::string labels[6] = {label0, label1, label2, label3, label4, label5};
    AudioLabels(labels);
    const int choices = OptionChoices(labels);
    const int v = Options[option];
    const std::string shown = OptionShownLabel(labels, v);

    SetSize(1);
    SetImageFont(Font[FontMain16Panel]);
    std::string first = shown;
    if (Instr(shown, "|", 1) == 0) {
        Text(x + 38, y + optin + 16, shown, 0, 1);
    } else {
        first = SplitText(shown, "|", 1, 0);
        Text(x + 38, y + optin + 8, first, 0, 1);
        Text(x + 38, y + optin + 24, SplitText(shown, "|", 2, 0), 0, 1);
    }

    SetSize(2);
    const int top = y + optin;
    // The hover area covers the 38 units before the text plus the width of its first line; a
    // longer second line does not widen it.
    const bool over = Mousein(x, top, TextWidth(first) + 38, 32) != 0;
    if (!over) {
        drawimg(CommonIcons, x, top, firstIcon + v, 1);
    } else {
        GlowImage(CommonIcons, x, top, firstIcon + v, CommonIconsF, 1.1f, 0.8f);
        if (mh1 != 0 && choices > 1) {
            // A stored value outside the list returns to it on a click. With three choices, 7
            // becomes 2, while -5 gives -1 and needs the correction below to become 2.
            int next = (v + 1) % choices;
            if (next < 0) next += choices;
            Options[option] = next;
        }
    }
    return over ? 1 : 0;
}

int OptionSlider(int value, int x, int y, const std::string& label) {
    SetCol(80, 255, 80);
    SetSize(3.1f, 1.5f);
    drawimg(CommonIcons, x - 2, y, 21, 1);
    drawimg(CommonIcons, x + 48, y, 22, 1);

    SetCol(255, 80, 80);
    SetSize(1, 1.5f);
    drawimg(CommonIcons, x + value - 9, y, 23, 1);

    SetCol(80, 180, 255);
    // The marker above was drawn from the old value, so during a drag it follows one call behind
    // the number in the label. With x at 100, a pointer at 150 gives 52.
    if (Mousein(x - 2, y - 4, 100, 24) && MouseDown(1)) value = mx - (x - 2);

    SetSize(1, 1);
    Text(x, y + 20, label + " : " + Str(value), 0, 0);
    return value;
}

int ControlIconFrame(int code) {
    if (code == 0) return 3;
    if (code >= 9 && code <= 254) return 3;
    if (code >= 300) {
        // Codes from 300 repeat in blocks of 50, and the place within the block picks the icon:
        // 305 gives 9, 372 gives 8 and 331 gives 10. Places 12 to 19 have none and fall through to
        // -1.
        int part = code % 50;
        if (part <= 11) return 9;
        if (part >= 20 && part <= 29) return 8;
        if (part >= 30) return 10;
    }
    return -1;
}

namespace {
constexpr int kButtonRoom = 44;  // the inside of a 48-unit control button
}  // namespace

int ControlButton(int slot, int x, int y) {
    if (slot < 0 || slot > 100) return 0;
    const int b = KeyV[slot];
    float highlight = 0;
    if (Mousein(x, y, 48, 48) && optin >= 0) {
        highlight = 1;
        int c = GetKey();
        // Codes 1 to 7 and 0 for no input leave the binding as it is, so merely hovering changes
        // nothing.
        if (c > 8) KeyV[slot] = c;
        if (c == 8) KeyV[slot] = 0;
    }
    if (key(KeyV[slot])) highlight = 1;

    const int frame = ControlIconFrame(b);
    // A code without an icon draws neither icon nor name, though the button still accepts a new
    // binding.
    if (frame >= 0) {
        SetSize(3);
        GlowImg(CommonIcons, x, y, frame, CommonIconsF, 1.1f, highlight);
        SetSize(1);
        const std::string name = b == 0 ? std::string("?!") : KeyName(KeyV[slot]);
        // Axis and hat names sit on the corner, the rest in the middle.
        const bool corner = frame == 9 || frame == 8;
        const int cx = corner ? x : x + 24, cy = corner ? y : y + 24;
        const int w = TextWidth(name);
        if (w <= kButtonRoom) {
            Text(cx, cy, name, 1, 1);
        } else {
            // A long name ("Volume Down") is drawn smaller, as wide as the
            // button's inside, centred as the short ones are.
            const float s = float(kButtonRoom) / float(w);
            SetSize(s);
            // Centring is done by hand from the scaled size. A name 88 wide gets scale 0.5 and
            // starts 22 units left of cx, so it spans the 44 units around it.
            Text(cx - kButtonRoom / 2, cy - int(float(TextHeight(name)) * s) / 2, name, 0, 0);
        }
    }
    SetSize(1);
    return 0;
}
