// The window manager's close button, which presses one of a window's own.
#pragma once

#include "support/toolkit.h"

namespace tecladix {

// For a shell that is realized.
void press_on_close(Widget shell, Widget button);

// Pops up a dialog that has been placed. Closing it presses `way_out`, but only while no other
// dialog is above it.
void popup_dialog(Widget shell, XtGrabKind grab, Widget way_out);

} // namespace tecladix
