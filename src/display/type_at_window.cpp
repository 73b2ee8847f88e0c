#include "display/type_at_window.h"

#include "display/event_loop.h"
#include "display/info_area.h"
#include "display/vroot.h"
#include "support/text.h"
#include "support/x_errors.h"
#include "support/x_handles.h"

#include <X11/Xmu/WinUtil.h>
#include <X11/Xutil.h>

#include <algorithm>

namespace tecladix {
namespace {

constexpr std::size_t longest_description = 99;

// A click on a top-level window, in the coordinates of the root.
struct Click {
    Window frame = None;
    int x = 0;
    int y = 0;
};

struct Choice {
    Window client;
    Window input; // None if nothing in the client takes keys
    ClientNames names;
};

// Waits until a window has been clicked and every button is up again; nothing if the grab fails.
std::optional<Click> await_click(Keyboard& keyboard, Window root)
{
    Display* display = XtDisplay(&keyboard);
    const ErrorTrap stale_virtual_root(display, is_vanished_window);
    const PointerGrab grab(display, root, {false, GrabModeSync, root, keyboard.select_cursor});
    if (!grab || stale_virtual_root.sprung())
        return std::nullopt;

    Click click;
    for (int buttons_down = 0; click.frame == None || buttons_down > 0;) {
        XEvent event;
        XAllowEvents(display, SyncPointer, CurrentTime);
        XWindowEvent(display, root, ButtonPressMask | ButtonReleaseMask, &event);
        if (event.type == ButtonPress && click.frame == None)
            click = {event.xbutton.subwindow, event.xbutton.x, event.xbutton.y};
        buttons_down = std::max(0, buttons_down + (event.type == ButtonPress ? 1 : -1));
    }
    return click;
}

// The deepest window under a point of its parent that listens for keys, and is not above `client`.
Window find_input_window(Display* display, Window window, Window client, int x, int y)
{
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(display, window, &attributes))
        return None;
    if (window == client)
        client = None;

    x -= attributes.x;
    y -= attributes.y;
    if (x < 0 || y < 0 || x >= attributes.width || y >= attributes.height)
        return None;
    for (const Window child : children_of(display, window))
        if (const Window found = find_input_window(display, child, client, x, y))
            return found;
    return client == None && (attributes.all_event_masks & KeyPressMask) ? window : None;
}

std::optional<std::string> take_text(char* from_xlib)
{
    const XOwned<char> text(from_xlib);
    return text ? std::optional<std::string>(text.get()) : std::nullopt;
}

ClientNames read_names(Display* display, Window client)
{
    XClassHint hint{};
    char* window_name = nullptr;
    XGetClassHint(display, client, &hint);
    XFetchName(display, client, &window_name);
    return {take_text(hint.res_name), take_text(hint.res_class), take_text(window_name)};
}

Choice inspect(Display* display, const Click& click)
{
    const ErrorTrap vanishing(display, is_vanished_window);
    const Window client = XmuClientWindow(display, click.frame);

    Window input = find_input_window(display, click.frame, client, click.x, click.y);
    if (XWindowAttributes frame; !input && XGetWindowAttributes(display, click.frame, &frame))
        input = find_input_window(display, click.frame, client, frame.x + frame.width / 2,
                                  frame.y + frame.height / 2);

    ClientNames names = read_names(display, client);
    return {client, vanishing.sprung() ? None : input, std::move(names)};
}

// These clients ignore sent events until they are told otherwise.
const char* reminder_for(const std::string& resource_class)
{
    for (const char* sun_tool : {"cmdtool", "shelltool", "textedit"})
        if (string_equal_ci(resource_class.c_str(), sun_tool))
            return "Did you remember to use the -defeateventsecurity option when launching it?";
    if (string_equal_ci(resource_class.c_str(), "xterm"))
        return "Remember to select \"Allow SendEvents\" from the XTerm menu.";
    return "";
}

void announce(Keyboard& keyboard, const Choice& choice)
{
    const std::string windows = choice.input == choice.client
                                    ? format("0x%lX", choice.client)
                                    : format("0x%lX <- 0x%lX", choice.input, choice.client);
    show_message(keyboard, format("Keyboard focus locked on window %s (%s)", windows.c_str(),
                                  describe_client(choice.names).c_str()));
    show_message2(keyboard, reminder_for(choice.names.resource_class.value_or("")));
}

} // namespace

std::string describe_client(const ClientNames& names)
{
    std::vector<std::string> distinct;
    for (const auto& name : {names.resource_name, names.resource_class, names.window_name}) {
        const auto repeats = [&](const std::string& earlier) {
            return string_equal_ci(earlier.c_str(), name->c_str());
        };
        if (name && std::ranges::none_of(distinct, repeats))
            distinct.push_back(*name);
    }
    return distinct.empty() ? "unnamed" : join(distinct, " / ").substr(0, longest_description);
}

void type_at_window_cb(Keyboard& keyboard)
{
    Display* display = XtDisplay(&keyboard);
    const Window root = virtual_root_window(XtScreen(&keyboard));
    show_message(keyboard, "Please select the window to type at:");
    repaint(display);

    const std::optional<Click> click = await_click(keyboard, root);
    if (!click) {
        show_failure(keyboard, "Grab failed.");
        return;
    }

    const Choice choice = inspect(display, *click);
    const bool is_ours = XtWindowToWidget(display, choice.client) || choice.client == root;
    keyboard.target_window = is_ours ? None : choice.input;
    if (is_ours)
        show_message(keyboard, "Keyboard-focus cleared.");
    else if (choice.input == None)
        show_failure(keyboard, "No window there that accepts keyboard input!");
    else
        announce(keyboard, choice);
}

} // namespace tecladix
