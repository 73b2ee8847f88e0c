// The dialog that edits one key's keysyms, modifiers and auto-repeat. Nothing reaches the server
// before its OK.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

struct EditKeyDialog;

// It stays popped down, and goes with the keyboard.
EditKeyDialog& make_editkey_dialog(Keyboard& keyboard);

// Shows it for a key that has a keycode, filled from the server.
void popup_editkey_dialog(EditKeyDialog& dialog, Key& key);

} // namespace tecladix
