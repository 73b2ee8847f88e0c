// A small one-bit picture of each keyboard geometry, drawn on first use and kept for the run.
#pragma once

#include "keyboards/definition.h"
#include "support/toolkit.h"

namespace tecladix {

struct KeyboardIcon {
    const KeyboardGeometry* geometry;
    Pixmap icon; // a frame, and the outline of each key
    Pixmap mask; // each key, filled
    int width, height;
};

void init_icon_cache();
KeyboardIcon get_keyboard_icon(Display* display, const KeyboardEntry& entry);

// Gives the picture to the top-level shell above a keyboard.
void set_shell_icon(Widget keyboard, const KeyboardEntry& entry);

} // namespace tecladix
