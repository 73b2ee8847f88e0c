// Every change to the server's keysyms and modifier map goes through here.
#pragma once

#include "display/event_loop.h"
#include "support/keymap.h"

#include <functional>

namespace tecladix {

// How to pass the time until the user has let go of the modifier keys.
using Wait = std::function<void(Display*, std::chrono::seconds)>;

// Sends the keysyms of consecutive keycodes, equally many for each, and then the modifier map if
// there is one and the server's differs. A failure has been shown, with the bell, when this returns
// false; keysyms that were accepted stay in force although the modifier map fails.
[[nodiscard]] bool apply_mapping(Keyboard& keyboard, KeyCode first_keycode, Keysyms keysyms,
                                 int keycode_count, const ModifierRows* modifiers,
                                 const Wait& wait = wait_painting);

// Gives one keycode these keysyms and these modifiers; every other keeps what it has now.
[[nodiscard]] bool redefine_keycode(Keyboard& keyboard, KeyCode keycode, const Keysyms& keysyms,
                                    unsigned modifier_mask);

} // namespace tecladix
