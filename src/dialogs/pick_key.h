// Asking the user to click on a key of the picture.
#pragma once

#include "display/keyboard.h"

#include <string>

namespace tecladix {

// Null when no key was picked; the message line and the bell have then said why.
Key* pick_key(Keyboard& keyboard, const std::string& prompt);

} // namespace tecladix
