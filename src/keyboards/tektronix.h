// Tektronix servers describe the attached keyboard in properties of the root window.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <string>

namespace tecladix {

struct TektronixProperties {
    std::optional<std::string> tek_type = {};
    // These three are read only for the type "vt200".
    std::optional<std::string> tek_layout = {};
    std::optional<std::string> tek_nationality = {};
    std::optional<std::string> tek_lk401 = {};
};

// A property that is not a string of at most 24 bytes counts as absent.
TektronixProperties read_tektronix_properties(Display* display);

// A short name. For values that we do not know it is made up from them, and names no keyboard.
std::string guess_tektronix_keyboard(const TektronixProperties& properties, int vendor_release);

// The sentence that quotes the properties in the explanation of a guess, or "".
std::string explain_tektronix_properties(const TektronixProperties& properties);

} // namespace tecladix
