// The dialog that chooses another keyboard by vendor, model and layout.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

struct SelectKbdDialog;

// What OK calls, with the keyboard on display and the long name of the chosen one.
using KeyboardChosen = void (*)(Keyboard& on_display, const char* long_name);

// It stays popped down, and goes with the keyboard.
SelectKbdDialog& make_selectkbd_dialog(Keyboard& keyboard, KeyboardChosen on_ok);

// Starts from the keyboard on display. The first time, it also explains a guess.
void popup_selectkbd_dialog(Keyboard& keyboard);

} // namespace tecladix
