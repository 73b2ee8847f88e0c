// The column of buttons in the main window.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// The buttons look into the variable each time, so they act on whichever keyboard is on display.
Widget make_buttons(Widget parent, Keyboard*& current_keyboard);

} // namespace tecladix
