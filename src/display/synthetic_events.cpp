#include "display/synthetic_events.h"

#include "display/info_area.h"
#include "display/presses.h"
#include "support/diagnostics.h"
#include "support/text.h"
#include "support/x_errors.h"

namespace tecladix {
namespace {

Window destination_of(Key& key)
{
    Window focus = None;
    int revert_to = 0;
    XGetInputFocus(XtDisplay(&key), &focus, &revert_to);

    const Window target = keyboard_of(key).target_window;
    bool is_ours = focus == PointerRoot;
    for (Widget widget = &key; widget; widget = XtParent(widget))
        is_ours = is_ours || focus == XtWindow(widget);
    return is_ours ? target : focus;
}

} // namespace

XKeyEvent make_key_event(Key& key, bool press)
{
    XKeyEvent event{};
    event.type = press ? KeyPress : KeyRelease;
    event.display = XtDisplay(&key);
    event.root = RootWindowOfScreen(XtScreen(&key));
    event.subwindow = None;
    event.time = CurrentTime;
    event.state = mouse_modifiers | key_modifiers;
    event.keycode = key.keycode;
    event.same_screen = True;
    return event;
}

void send_key_event(Key& key, bool press)
{
    const Window destination = key.keycode != 0 ? destination_of(key) : None;
    if (destination == None)
        return;

    XEvent event{};
    event.xkey = make_key_event(key, press);
    event.xkey.window = destination;
    if (!XSendEvent(XtDisplay(&key), destination, True, press ? KeyPressMask : KeyReleaseMask,
                    &event))
        print_error("Couldn't simulate a keypress: focus window doesn't accept XSendEvent input");
    XSync(XtDisplay(&key), False);

    // Whichever window it was, the record must be free for the next one.
    const Window vanished = std::exchange(bad_send_window, None);
    Keyboard& keyboard = keyboard_of(key);
    if (vanished != None && vanished == keyboard.target_window) {
        show_failure(keyboard, format("Window 0x%lX seems to have gone away.  "
                                      "Keyboard focus cleared.",
                                      vanished));
        keyboard.target_window = None;
    }
}

} // namespace tecladix
