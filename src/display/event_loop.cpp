#include "display/event_loop.h"

#include "display/server_state.h"

#include <poll.h>

namespace tecladix {
namespace {

void route_keyboard_state_event(Keyboard& keyboard, XEvent& event)
{
    if (event.type == KeymapNotify)
        keymap_notify_handler(keyboard, event.xkeymap);
    else if (event.type == MappingNotify)
        mapping_notify_handler(keyboard, event.xmapping);
}

} // namespace

XEvent next_event(Keyboard& keyboard)
{
    XEvent event;
    XtAppNextEvent(XtWidgetToApplicationContext(&keyboard), &event);
    return event;
}

void dispatch_event(Keyboard& keyboard, XEvent& event)
{
    route_keyboard_state_event(keyboard, event);
    XtDispatchEvent(&event);
}

void repaint(Display* display)
{
    XSync(display, False);
    for (XEvent event; XCheckTypedEvent(display, Expose, &event);)
        XtDispatchEvent(&event);
    XFlush(display);
}

void wait_painting(Display* display, std::chrono::seconds duration)
{
    using Clock = std::chrono::steady_clock;
    const auto end = Clock::now() + duration;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    for (auto now = Clock::now(); now < end; now = Clock::now()) {
        const auto remaining = std::chrono::ceil<std::chrono::milliseconds>(end - now);
        if (poll(&connection, 1, static_cast<int>(remaining.count())) > 0)
            repaint(display);
    }
}

} // namespace tecladix
