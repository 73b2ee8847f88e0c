// The panel that describes a key, with the program's two message lines below it.
#pragma once

#include "display/keyboard.h"

#include <string>

namespace tecladix {

// There is one, which each Keyboard in turn points to.
struct InfoArea {
    Widget form;
    Widget keycode_value;
    Widget keysym_value;
    Widget ascii_value;
    Widget modifiers_value;
    Widget auto_repeat_value;
    Widget message_value;
    Widget message2_value;
};

InfoArea& build_info_area(Widget parent, Widget left_neighbour);

// Sets one of the values, and shows as much of it as the window has room for.
void show_value(Widget value, const std::string& text);

// Line 1. Empties line 2.
void show_message(Keyboard& keyboard, const std::string& text);
void show_message2(Keyboard& keyboard, const std::string& text);

// Line 1 and the bell.
void show_failure(Keyboard& keyboard, const std::string& text);

} // namespace tecladix
