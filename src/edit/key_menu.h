// The menu that button 3 pops up over a key.
#pragma once

#include "display/keyboard.h"

#include <string>
#include <vector>

namespace tecladix {

struct EditKeyDialog;
struct SelectKbdDialog;

struct KeyMenu {
    Widget shell;
    std::vector<Widget> entries;
    EditKeyDialog* edit_key_dialog;
    SelectKbdDialog* select_kbd_dialog; // made by make_keyboard

    // SimpleMenu notices a new label only by its address, so alternate between two.
    std::array<std::string, 2> titles;
    bool menu_title_toggle;
};

// The menu and the edit dialog. They go with the keyboard.
KeyMenu& make_key_menu(Keyboard& keyboard);

} // namespace tecladix
