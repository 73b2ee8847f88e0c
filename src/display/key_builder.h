// Makes a Keyboard's keys from a definition.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// Fills the rows, the keyboard's extent and keysyms_per_code. Faults in the tables are printed as
// DATA ERROR lines, and the keyboard is built from what can be read.
void build_keys(Keyboard& keyboard, const KeyboardEntry& entry);

} // namespace tecladix
