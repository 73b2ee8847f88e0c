// What the real keyboard and the mouse do to the picture.
#pragma once

#include "support/toolkit.h"

#include <span>

namespace tecladix {

std::span<XtActionsRec> keyboard_actions();
const char* keyboard_translations();

// Runs before every action, with a Keyboard as its closure: follows the key under the pointer,
// and moves the press along with a drag.
void motion_action_hook(Widget widget, XtPointer closure, String action, XEvent* event,
                        String* words, Cardinal* count);

} // namespace tecladix
