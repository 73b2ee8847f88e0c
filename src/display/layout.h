// From layout units to pixels: one scale for both axes, and the picture centred.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

struct Size {
    Dimension width, height;
    bool operator==(const Size&) const = default;
};

struct Placement {
    Position x, y;
    Size size;
    bool operator==(const Placement&) const = default;
};

struct Layout {
    double scale; // pixels per unit, never below 1
    int x_offset, y_offset;
};

Size preferred_size(const KeyboardPart& keyboard);
Layout fit_layout(const KeyboardPart& keyboard, Size window);

// The gutter and the border come off a key's size, not off its position.
Placement place_key(const KeyPart& key, int border_width, const Layout& layout);

} // namespace tecladix
