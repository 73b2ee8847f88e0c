// Which keyboard to show: the one that is named, or else a guess from the X server's vendor.
#pragma once

#include "keyboards/definition.h"
#include "keyboards/tektronix.h"

namespace tecladix {

// Whether the last choice was a guess, and why it fell as it did. The selection dialog shows the
// text once and clears both.
extern bool keyboard_guessed;
extern std::string keyboard_guess_message;

struct ServerIdentity {
    std::string display_name;
    std::string vendor;
    int vendor_release = 0;
    TektronixProperties tektronix = {};
};

struct Guess {
    std::string name;
    std::string explanation;
};

Guess guess_keyboard(const ServerIdentity& server);

// `name` is null or "" for a guess. A name that no keyboard has ends the program with the list.
const KeyboardEntry& choose_keyboard(Display* display, const char* name);

} // namespace tecladix
