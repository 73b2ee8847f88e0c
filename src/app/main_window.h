// The main window, and the keyboard on display in it.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// Builds the window in the top-level shell and puts it on the screen. `current_keyboard` receives
// the first keyboard, and must live as long as the window: the buttons act on what it holds.
void open_main_window(Widget shell, Keyboard*& current_keyboard);

// Handles events until the selection dialog has replaced this keyboard; returns the new one.
Keyboard& dispatch_until_replaced(Keyboard& keyboard);

} // namespace tecladix
