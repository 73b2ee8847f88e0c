#include "app/main_window.h"

#include "app/buttons.h"
#include "app/select_dialog.h"
#include "dialogs/close_button.h"
#include "dialogs/widget_makers.h"
#include "display/event_loop.h"
#include "display/icon_cache.h"
#include "display/info_area.h"
#include "display/keyboard_class.h"
#include "edit/key_menu.h"
#include "keyboards/choice.h"
#include "keyboards/registry.h"
#include "support/text.h"
#include "support/version.h"
#include "support/x_errors.h"

#include <X11/Shell.h>

namespace tecladix {
namespace {

// From replace_keyboard, which runs inside a callback, to the main loop.
Keyboard* replacement_keyboard = nullptr;

void replace_keyboard(Keyboard& old, const char* name);

// Only makes the server send KeymapNotify when the pointer or the focus enters a window. The event
// reaches us through dispatch_event.
void watch_held_keys(Widget widget)
{
    XtAddEventHandler(
        widget, KeymapStateMask, False, [](Widget, XtPointer, XEvent*, Boolean*) {}, nullptr);
}

// A null name leaves the choice to the resource database, or else to a guess.
Keyboard& make_keyboard(Widget parent, InfoArea& info, const char* name)
{
    Args args;
    add_if_given(args, XtNkeyboard, name);
    Keyboard& keyboard = as_keyboard(create_managed("keyboard", keyboardWidgetClass, parent, args));
    keyboard.info = &info;
    keyboard.key_menu = &make_key_menu(keyboard);
    keyboard.key_menu->select_kbd_dialog = &make_selectkbd_dialog(keyboard, replace_keyboard);
    watch_held_keys(&keyboard);
    return keyboard;
}

bool has_title_resource(Display* display)
{
    String name = nullptr;
    String class_name = nullptr;
    XtGetApplicationNameAndClass(display, &name, &class_name);

    // As quarks: Xlib would split a name at its dots, into an array that a long one overruns.
    XrmName names[] = {XrmStringToName(name), XrmStringToName(XtNtitle), NULLQUARK};
    XrmClass classes[] = {XrmStringToClass(class_name), XrmStringToClass(XtCTitle), NULLQUARK};
    XrmRepresentation type = NULLQUARK;
    XrmValue value{};
    return XrmQGetResource(XtDatabase(display), names, classes, &type, &value);
}

void set_window_title(Keyboard& keyboard)
{
    if (has_title_resource(XtDisplay(&keyboard)))
        return;
    const std::string title = format("%s; %s keyboard", application_class,
                                     make_long_name(keyboard.vendor, keyboard.model).c_str());
    XStoreName(XtDisplay(&keyboard), XtWindow(top_level_of(&keyboard)), title.c_str());
}

void put_in_charge(Keyboard& keyboard)
{
    XtSetKeyboardFocus(top_level_of(&keyboard), &keyboard);
    set_window_title(keyboard);
}

void replace_keyboard(Keyboard& old, const char* name)
{
    replacement_keyboard = &make_keyboard(XtParent(&old), *old.info, name);
    XtUnmanageChild(&old);
    XtDestroyWidget(&old);
    put_in_charge(*replacement_keyboard);
}

} // namespace

void open_main_window(Widget shell, Keyboard*& current_keyboard)
{
    init_icon_cache();
    Widget vertical = make_vertical_panes(shell);
    Widget horizontal = make_horizontal_panes(vertical);
    Widget buttons = make_buttons(horizontal, current_keyboard);
    InfoArea& info = build_info_area(horizontal, buttons);
    Keyboard& keyboard = make_keyboard(vertical, info, nullptr);
    current_keyboard = &keyboard;

    watch_held_keys(shell); // where a window manager puts the focus
    XtRealizeWidget(shell);
    press_on_close(shell, XtNameToWidget(buttons, "quit"));
    put_in_charge(keyboard);
    XSetErrorHandler(x_error_handler);

    show_message(keyboard, "");
    show_message2(keyboard, notice_line());
    if (keyboard_guessed)
        popup_selectkbd_dialog(keyboard);
}

Keyboard& dispatch_until_replaced(Keyboard& keyboard)
{
    while (!replacement_keyboard) {
        XEvent event = next_event(keyboard);
        dispatch_event(keyboard, event);
    }
    return *std::exchange(replacement_keyboard, nullptr);
}

} // namespace tecladix
