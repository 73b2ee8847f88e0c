// What the real keyboard and the mouse do to the picture.
#pragma once

#include "display/keyboard.h"

#include <span>

namespace tecladix {

std::span<XtActionsRec> keyboard_actions();
const char* keyboard_translations();

// Lets go of a key that a mouse button is holding, for when the button's release will go elsewhere.
void end_drag(Keyboard& keyboard);

// Runs before every action, with a Keyboard as its closure: follows the key under the pointer,
// and moves the press along with a drag.
void motion_action_hook(Widget widget, XtPointer closure, String action, XEvent* event,
                        String* words, Cardinal* count);

} // namespace tecladix
