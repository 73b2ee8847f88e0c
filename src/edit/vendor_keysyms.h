// The vendor keysyms of Xlib's XKeysymDB file. It is loaded at first need, and only once: if that
// fails, a dialog says so and the set stays empty.
#pragma once

#include "display/keyboard.h"

#include <X11/Xresource.h>

#include <string>
#include <vector>

namespace tecladix {

struct VendorKeysym {
    std::string name;
    std::uint32_t value;

    bool operator==(const VendorKeysym&) const = default;
};

// A database's entries in ascending order of value. One that is not hexadecimal is reported and
// left out.
std::vector<VendorKeysym> read_vendor_keysyms(XrmDatabase keysym_db);

std::vector<std::string> list_vendor_keysym_names(Keyboard& keyboard);

// A keysym's place in that list; 0, after a complaint, if it has none.
std::size_t vendor_keysym_index(Keyboard& keyboard, KeySym keysym);

} // namespace tecladix
