// Display names of control codes (keys, joystick axes, hat, buttons).
#pragma once

#include <string>

// The name of a listed keyboard key, else the name of the joystick part
// code mod 50 ("Y-", "X+", "Up", button numbers, ...). Never fails.
std::string KeyName(int code);
