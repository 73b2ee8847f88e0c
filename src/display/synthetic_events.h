// Typing into other clients with events of our own making.
#pragma once

#include "display/key.h"

namespace tecladix {

// An event for a key under the modifiers that are held now, addressed to no window yet.
XKeyEvent make_key_event(Key& key, bool press);

// Sends one to the window that has the focus, or to the Type At Window target when the focus is
// our own or follows the pointer. A target that has vanished is reported and forgotten.
void send_key_event(Key& key, bool press);

} // namespace tecladix
