// The Keyboard widget class: a composite of Keys that scales them to whatever size it is given.
// Creating one chooses the keyboard, builds its keys and reads the server's state.
#pragma once

#include "support/toolkit.h"

namespace tecladix {

inline constexpr const char* XtNkeyboard = "keyboard";

extern WidgetClassRec* const keyboardWidgetClass;

} // namespace tecladix
