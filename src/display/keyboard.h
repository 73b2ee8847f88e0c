// The record of the Keyboard widget, and finding its keys. The class is in keyboard_class.h.
#pragma once

#include "display/key.h"

#include <bitset>
#include <functional>
#include <vector>

namespace tecladix {

struct InfoArea;
struct KeyMenu;

using KeycodeSet = std::bitset<256>;
using KeyWidgetRow = std::vector<std::reference_wrapper<Key>>;

struct KeyboardPart {
    // Resources
    const char* keyboard_name; // "" to guess
    Cursor select_cursor;      // the pointer while a window or a key is being picked

    // From the keyboard's definition
    const char* short_name;
    const char* vendor;
    const char* model;
    int default_scale;
    int h_margin, v_margin;
    int max_width, max_height;       // in layout units, without the margins
    int keysyms_per_code;            // how many columns the keys' default keysyms need
    std::vector<KeyWidgetRow>* rows; // made at initialize, released on destroy

    // From the server
    KeycodeSet keys_down;
    KeycodeSet modifier_keys;

    // What the user is doing
    Key* key_under_mouse;
    Key* mouse_highlighted_key; // the key last pressed or latched with the mouse
    Key* described_key;
    unsigned tracking;    // bit b - 1 while dragging with button b moves the press
    Window target_window; // chosen with Type At Window
    XtActionHookId action_hook;

    // Set by make_keyboard once the widget exists
    InfoArea* info;
    KeyMenu* key_menu;
};

// The parts lie end to end as the toolkit expects, and a Keyboard* is a Widget.
struct KeyboardRec : WidgetRec, CompositePart, KeyboardPart {};
using Keyboard = KeyboardRec;

inline Keyboard& as_keyboard(Widget widget)
{
    return static_cast<Keyboard&>(*widget);
}

inline Keyboard& keyboard_of(Key& key)
{
    return as_keyboard(XtParent(&key));
}

// Top row first, and left to right within a row.
std::vector<std::reference_wrapper<Key>> all_keys(const Keyboard& keyboard);

// The first key with a keycode. Null if there is none, and always for keycode 0.
Key* keycode_to_key(const Keyboard& keyboard, unsigned keycode);

// Null unless the window is a Key's.
Key* window_to_key(Display* display, Window window);

} // namespace tecladix
