// The buttons, toggles and panes that the windows are made of. Their labels come from the resource
// database unless one is given.
#pragma once

#include "display/form_child.h"

#include <cstdint>

namespace tecladix {

Widget make_button(Widget parent, const char* name, Callback callback, Neighbours neighbours = {},
                   const char* label = nullptr);

struct RadioMember {
    Widget group = nullptr;   // any earlier member; null for the first
    std::intptr_t number = 0; // what the group reports while this one is set; 0 outside a group
};

// A toggle that is off.
Widget make_toggle(Widget parent, const char* name, Neighbours neighbours, Callback callback = {},
                   const char* label = nullptr, RadioMember radio = {});

// The number of the member of a radio group that is set, or 0.
std::intptr_t current_radio_number(Widget group);
void set_radio_number(Widget group, std::intptr_t number);

// A Paned named "vertical" or "horizontal".
Widget make_vertical_panes(Widget parent);
Widget make_horizontal_panes(Widget parent);

// The Box "buttons" at the bottom of a dialog, which keeps its height when the dialog is resized.
Widget make_button_row(Widget panes);

// Realizes a dialog's shell and centres it over the main window, or aligns it with the main
// window's edge on an axis where it is the larger.
void place_dialog(Widget shell);

} // namespace tecladix
