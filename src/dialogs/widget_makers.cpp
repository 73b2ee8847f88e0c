/*
 * Builds the dialogs' buttons, toggles and panes, and places a finished dialog over the main
 * window. Radio groups are handled by number: make_toggle stores a number in each member, and the
 * two radio functions read and set the group by it.
 */
#include "dialogs/widget_makers.h"

#include <X11/Xaw/Box.h>
#include <X11/Xaw/Command.h>
#include <X11/Xaw/Paned.h>
#include <X11/Xaw/Toggle.h>

#include <algorithm>
#include <bit>

namespace tecladix {

Widget make_button(Widget parent, const char* name, Callback callback, Neighbours neighbours,
                   const char* label)
{
    return make_form_child(parent, name, label, neighbours, commandWidgetClass, callback);
}

Widget make_toggle(Widget parent, const char* name, Neighbours neighbours, Callback callback,
                   const char* label, RadioMember radio)
{
    Args args = {arg(XtNstate, False)};
    add_if_given(args, XtNradioGroup, radio.group);
    // 0 is kept free, because a group with nothing set reports a null pointer, which reads as 0.
    if (radio.number != 0)
        args.push_back(arg(XtNradioData, radio.number));
    return make_form_child(parent, name, label, neighbours, toggleWidgetClass, callback, args);
}

std::intptr_t current_radio_number(Widget group)
{
    return std::bit_cast<std::intptr_t>(XawToggleGetCurrent(group));
}

void set_radio_number(Widget group, std::intptr_t number)
{
    // The group may be named by any of its members. A number that none of them has changes
    // nothing.
    XawToggleSetCurrent(group, std::bit_cast<XtPointer>(number));
}

Widget make_vertical_panes(Widget parent)
{
    return create_managed("vertical", panedWidgetClass, parent);
}

Widget make_horizontal_panes(Widget parent)
{
    return create_managed("horizontal", panedWidgetClass, parent,
                          {arg(XtNorientation, XtorientHorizontal)});
}

Widget make_button_row(Widget panes)
{
    return create_managed("buttons", boxWidgetClass, panes, {arg(XtNskipAdjust, True)});
}

void place_dialog(Widget shell)
{
    // The shell has its final size only once it is realized; on later calls this does nothing.
    // With the main window at 100 and 800 wide, a dialog of 300 goes to 100 + 500 / 2 = 350, and
    // one of 1000 to 100.
    XtRealizeWidget(shell);
    const auto centred = [](int origin, int outer, int inner) {
        return static_cast<Position>(origin + std::max(0, outer - inner) / 2);
    };
    const CorePart& main_window = top_level_of(shell)->core;
    XtMoveWidget(shell, centred(main_window.x, main_window.width, shell->core.width),
                 centred(main_window.y, main_window.height, shell->core.height));
}

} // namespace tecladix
