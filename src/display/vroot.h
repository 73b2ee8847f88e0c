// The window that a virtual-desktop window manager puts in place of the root.
#pragma once

#include <X11/Xlib.h>

#include <vector>

namespace tecladix {

// The virtual root if there is one, else the root. The answer for a screen is remembered.
Window virtual_root_window(Screen* screen);

// Bottom-most first; none for a window that is gone.
std::vector<Window> children_of(Display* display, Window window);

// For an ErrorTrap around a look at other clients' windows, which can vanish at any moment.
bool is_vanished_window(const XErrorEvent& error);

} // namespace tecladix
