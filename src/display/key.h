// The Key widget: one physical key, with its legends and keycode. It takes no input of its own;
// events on its window go to the Keyboard.
#pragma once

#include "keyboards/definition.h"
#include "support/toolkit.h"

#include <string>

namespace tecladix {

struct KeyPart {
    // Resources
    int gutter_width;
    Pixel highlight;
    Pixel keycap_color;
    Pixel keycode_color;
    XFontStruct* keycap_font;
    XFontStruct* keycode_font;
    XFontStruct* cursor_font;

    // Made at realize, released on destroy
    GC keycap_gc;
    GC keycode_gc;
    GC cursor_gc;
    char* key_name;

    // From the keyboard's definition
    std::uint16_t unit_x, unit_y, unit_width, unit_height;
    KeyLabels labels;
    KeyCode keycode; // 0: the key sends none
    std::array<KeySym, keymap_columns> default_keysyms;
    unsigned default_modifiers;

    // From the server
    unsigned modifier_bits; // only on the first key that has the keycode
    bool auto_repeat;

    // Being pressed
    bool key_down;              // held on the real keyboard
    bool mouse_down;            // held or latched with the mouse
    unsigned brought_modifiers; // the bits that it had when it went down
    bool is_highlighted;
    Pixel saved_background;
};

// The parts lie end to end as the toolkit expects, and a Key* is a Widget.
struct KeyRec : WidgetRec, KeyPart {};
using Key = KeyRec;

struct KeyClassPart {
    void (*highlight_proc)(Key&);
    void (*unhighlight_proc)(Key&);
};

struct KeyClassRec : WidgetClassRec, KeyClassPart {};

extern WidgetClassRec* const keyWidgetClass;

// Each redraws only when it changes the key.
void key_highlight(Key& key);
void key_unhighlight(Key& key);

// The legends as one name: "Page Up", "Compose" from "Com-" and "pose", "space" from " ".
std::string join_key_name(const KeyLabels& labels);

} // namespace tecladix
