// The Write Output button: saves the server's keymap as ~/.xmodmap-HOST.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

void write_output_cb(Keyboard& keyboard);

} // namespace tecladix
