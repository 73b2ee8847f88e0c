/*
 * Builds the column of command buttons and ties each to a function that takes a keyboard. The
 * buttons are given the caller's pointer variable, not the keyboard it holds, so they need no
 * rewiring when the keyboard is replaced. A click reaches the command by way of on_display.
 */
#include "app/buttons.h"

#include "app/select_dialog.h"
#include "dialogs/widget_makers.h"
#include "display/type_at_window.h"
#include "edit/restore_default_map.h"
#include "edit/write_output.h"

#include <cstdlib>

namespace tecladix {
namespace {

// Whatever was changed on the server stays changed.
void quit_cb(Keyboard& /*keyboard*/)
{
    std::exit(EXIT_SUCCESS);
}

// Adapts a command on a keyboard to a callback on the pointer. The pointer must be set before the
// first click: open_main_window builds the buttons while it is still null, and fills it in before
// the window is realised.
template <void (*command)(Keyboard&)>
void on_display(Keyboard* current_keyboard)
{
    command(*current_keyboard);
}

} // namespace

Widget make_buttons(Widget parent, Keyboard*& current_keyboard)
{
    Widget form = create_managed("buttons", formWidgetClass, parent);
    // The button added last, below which the next one goes; null for the first. The order of the
    // calls is thus the order on the screen.
    Widget above = nullptr;
    const auto add = [&](const char* name, Callback command) {
        above = make_button(form, name, command, below(above));
    };
    // The names are also keys: the fallback resources find the labels by them, and
    // open_main_window looks up "quit".
    add("quit", callback<on_display<quit_cb>>(current_keyboard));
    add("keyboard", callback<on_display<popup_selectkbd_dialog>>(current_keyboard));
    add("focus", callback<on_display<type_at_window_cb>>(current_keyboard));
    add("restore", callback<on_display<restore_default_map_cb>>(current_keyboard));
    add("write", callback<on_display<write_output_cb>>(current_keyboard));
    return form;
}

} // namespace tecladix
