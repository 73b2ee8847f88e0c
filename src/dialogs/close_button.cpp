#include "dialogs/close_button.h"

namespace tecladix {
namespace {

// From the first that came up to the one that takes the input.
std::vector<Widget> open_dialogs;

void forget_dialog(Widget shell, XtPointer /*closure*/, XtPointer /*data*/)
{
    std::erase(open_dialogs, shell);
    XtRemoveCallback(shell, XtNpopdownCallback, forget_dialog, nullptr);
}

Atom delete_window_atom(Display* display)
{
    return XInternAtom(display, "WM_DELETE_WINDOW", False);
}

bool asks_to_close(const XEvent& event)
{
    Display* display = event.xany.display;
    return event.type == ClientMessage &&
           event.xclient.message_type == XInternAtom(display, "WM_PROTOCOLS", False) &&
           static_cast<Atom>(event.xclient.data.l[0]) == delete_window_atom(display);
}

// The message passes the modal grab, and may come when the dialog has been answered already.
void close_handler(Widget shell, XtPointer button, XEvent* event, Boolean* /*go_on*/)
{
    const bool is_in_front = !open_dialogs.empty() && open_dialogs.back() == shell;
    if (asks_to_close(*event) && (is_in_front || shell == top_level_of(shell)))
        XtCallCallbacks(static_cast<Widget>(button), XtNcallback, nullptr);
}

} // namespace

void press_on_close(Widget shell, Widget button)
{
    Atom protocol = delete_window_atom(XtDisplay(shell));
    XSetWMProtocols(XtDisplay(shell), XtWindow(shell), &protocol, 1);
    // The toolkit keeps one handler however often the same is added.
    XtAddEventHandler(shell, NoEventMask, True, close_handler, button);
}

void popup_dialog(Widget shell, XtGrabKind grab, Widget way_out)
{
    press_on_close(shell, way_out);
    open_dialogs.push_back(shell);
    XtAddCallback(shell, XtNpopdownCallback, forget_dialog, nullptr);
    XtPopup(shell, grab);
}

} // namespace tecladix
