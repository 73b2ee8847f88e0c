#include "dialogs/ask_dialog.h"

#include "dialogs/close_button.h"
#include "dialogs/widget_makers.h"
#include "display/event_loop.h"

#include <X11/Shell.h>
#include <X11/Xaw/Box.h>
#include <X11/Xaw/Paned.h>

#include <algorithm>

namespace tecladix {
namespace {

struct Button {
    bool pressed = false;
};

void dialog_button_cb(Button& button)
{
    button.pressed = true;
}

void fill_message(Widget label, std::span<const DialogArgument> arguments)
{
    // A Label that has no text shows its own name.
    const std::string_view text = get_label(label);
    const std::string message = text == XtName(label)
                                    ? "ERROR: RESOURCES ARE NOT INSTALLED CORRECTLY"
                                    : fill_placeholders(text, arguments);
    set_label(label, message.c_str());
}

} // namespace

DialogAnswer ask_dialog(Keyboard& keyboard, const char* name, ButtonNames buttons,
                        const std::vector<DialogArgument>& format_args)
{
    Widget shell = create_popup(name, transientShellWidgetClass, &keyboard);
    Widget panes = create_managed("paned", panedWidgetClass, shell);
    Widget label = make_label(panes, "label");
    if (!format_args.empty())
        fill_message(label, format_args);

    Widget row =
        create_managed("buttons", boxWidgetClass, panes, {arg(XtNorientation, XtorientHorizontal)});
    std::vector<Button> answers(buttons.size());
    Widget last_button = nullptr;
    for (auto answer = answers.begin(); const char* button : buttons)
        last_button = make_button(row, button, callback<dialog_button_cb>(*answer++));

    // The grab is exclusive because the edit dialog asks from inside its callbacks. Were it still
    // to take input, it could be closed, and its keyboard replaced, under the code that waits here.
    place_dialog(shell);
    popup_dialog(shell, XtGrabExclusive, last_button);
    while (std::ranges::none_of(answers, &Button::pressed)) {
        XEvent event = next_event(keyboard);
        dispatch_event(keyboard, event);
    }
    XtPopdown(shell);
    XtDestroyWidget(shell);
    return static_cast<DialogAnswer>(std::ranges::find_if(answers, &Button::pressed) -
                                     answers.begin());
}

} // namespace tecladix
