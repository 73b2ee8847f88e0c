// The Restore Default Map button.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// After asking, rewrites every keycode from the lowest on display to the highest, and the whole
// modifier map. Keycodes in between that no key has are cleared.
void restore_default_map_cb(Keyboard& keyboard);

} // namespace tecladix
