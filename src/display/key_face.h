// What is written where on a key.
#pragma once

#include "keyboards/definition.h"

#include <X11/Xlib.h>

#include <string>
#include <vector>

namespace tecladix {

enum class Face { keycap, cursor, keycode };

// Any of them may be null, when the server has no font at all to offer.
struct KeyFonts {
    XFontStruct* keycap;
    XFontStruct* cursor;
    XFontStruct* keycode;
};

struct Inscription {
    Face face;
    std::string text;
    int x;
    int baseline;

    bool operator==(const Inscription&) const = default;
};

// The legends and the keycode in drawing order, for a key with this much room inside its border.
// A third legend or keycode that would run into another legend is left out.
std::vector<Inscription> lay_out_key_face(const KeyLabels& labels, KeyCode keycode,
                                          const KeyFonts& fonts, int width, int height);

} // namespace tecladix
