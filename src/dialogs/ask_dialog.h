// The modal questions, warnings and reports. A dialog's title, message and button labels are the
// resources under its name.
#pragma once

#include "dialogs/dialog_text.h"
#include "display/keyboard.h"

#include <initializer_list>
#include <vector>

namespace tecladix {

// The position of the button that was pressed, from 0.
using DialogAnswer = int;
using ButtonNames = std::initializer_list<const char*>;

// Returns once a button is pressed. Meanwhile the program keeps painting and following the server.
// Closing the window presses the last button, so that must be the one that changes nothing.
DialogAnswer ask_dialog(Keyboard& keyboard, const char* name, ButtonNames buttons,
                        const std::vector<DialogArgument>& format_args);

inline DialogAnswer ask_dialog_plain(Keyboard& keyboard, const char* name, ButtonNames buttons)
{
    return ask_dialog(keyboard, name, buttons, {});
}

} // namespace tecladix
