// Option widgets of the options panel: option button, volume slider and
// control button. Each draws itself in the caller's colour and handles the
// pointer in the same call; none keeps state between frames.
#pragma once

#include <string>

// Shows Options[option] as one of up to six labelled choices with icon frame
// firstIcon + value of CommonIcons at (x, y + optin); a click (mh1) advances
// to the next choice. A label "a|b" is drawn on two lines; label0 "AUDIO"
// becomes one label per audio driver. Returns 1 while hovered.
int OptionButton(int option, int x, int y, int firstIcon,
                 const std::string& label0, const std::string& label1 = "",
                 const std::string& label2 = "", const std::string& label3 = "",
                 const std::string& label4 = "", const std::string& label5 = "");
// The number of choices of a button with these labels (after the audio
// substitution), and the label shown for value v.
int OptionChoices(const std::string labels[6]);
std::string OptionShownLabel(const std::string labels[6], int v);
// A 0..100 track at (x, y) dragged with the left button; returns the value.
int OptionSlider(int value, int x, int y, const std::string& label);
// A 48 x 48 button for KeyV[slot] at (x, y); while hovered on the fully open
// panel the held input is bound (Backspace unbinds). Returns 0.
int ControlButton(int slot, int x, int y);
// Icon frame a control button shows for a bound code, -1 for none.
int ControlIconFrame(int code);
