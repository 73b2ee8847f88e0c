// The key menu's commands. Each acts on the key that was under the pointer when the menu came up.
#pragma once

#include "edit/apply_mapping.h"

namespace tecladix {

void swap_key_cb(Keyboard& keyboard);
void clone_key_cb(Keyboard& keyboard);
void disable_key_cb(Keyboard& keyboard);
void restore_key_cb(Keyboard& keyboard);

// The menu's key, or null, after the error dialog if it is a key that sends no keycode.
Key* key_to_change(Keyboard& keyboard);

// Exchanges keysyms and modifiers completely or, after a failure, not at all.
void exchange_keys(Key& first, Key& second, const Wait& wait = wait_painting);

} // namespace tecladix
