// Which keys are down. A key can be held on the real keyboard and with the mouse at once; it is
// lit, and its modifier bits count, until both have let go.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// The modifiers of the keys that went down each way. They belong to the program, so a keyboard
// that replaces another inherits them.
extern unsigned mouse_modifiers;
extern unsigned key_modifiers;

void mouse_press(Key& key);
void mouse_release(Key& key);
void key_pressed(Key& key);
void key_released(Key& key);

// For when the server tells which keys are down: an inherited one may have come up unseen.
void drop_inherited_key_modifiers(const Keyboard& keyboard);

// A latched key stays a modifier key until it is let go, even if an edit has taken its bits away:
// otherwise no click could unlatch it.
inline bool is_modifier_key(const Key& key)
{
    return (key.modifier_bits | key.brought_modifiers) != 0;
}

} // namespace tecladix
