#include "dialogs/pick_key.h"

#include "display/event_loop.h"
#include "display/info_area.h"
#include "support/x_handles.h"

#include <optional>

namespace tecladix {
namespace {

// The first button or key event under a grab of the pointer; nothing if the grab fails.
std::optional<XEvent> await_input(Keyboard& keyboard)
{
    const PointerGrab grab(XtDisplay(&keyboard), XtWindow(&keyboard),
                           {true, GrabModeAsync, None, keyboard.select_cursor});
    if (!grab)
        return std::nullopt;
    for (;;) {
        XEvent event = next_event(keyboard);
        if (event.type == ButtonPress || event.type == ButtonRelease || event.type == KeyPress ||
            event.type == KeyRelease)
            return event;
        dispatch_event(keyboard, event);
    }
}

} // namespace

Key* pick_key(Keyboard& keyboard, const std::string& prompt)
{
    show_message(keyboard, prompt);
    std::optional<XEvent> event = await_input(keyboard);
    if (!event) {
        show_failure(keyboard, "Grab failed.");
        return nullptr;
    }
    if (event->type != ButtonPress) {
        XPutBackEvent(XtDisplay(&keyboard), &*event);
        show_failure(keyboard, "Aborted.");
        return nullptr;
    }

    // Not key_under_mouse: that is still the key last crossed when the click is somewhere else.
    Key* key = window_to_key(XtDisplay(&keyboard), event->xbutton.subwindow);
    if (!key)
        show_failure(keyboard, "You must click on a key.");
    return key;
}

} // namespace tecladix
