#include "display/vroot.h"

#include "support/x_errors.h"
#include "support/x_handles.h"

#include <X11/Xatom.h>

namespace tecladix {
namespace {

Screen* vroot_last_screen = nullptr;
Window vroot_last_window = None;

Window find_virtual_root(Display* display, Window root)
{
    const ErrorTrap vanishing(display, is_vanished_window);
    const Atom property = XInternAtom(display, "__SWM_VROOT", False);
    for (const Window child : children_of(display, root)) {
        Atom type = None;
        int bits = 0;
        unsigned long count = 0;
        unsigned long unread = 0;
        unsigned char* data = nullptr;
        const int status = XGetWindowProperty(display, child, property, 0, 1, False, XA_WINDOW,
                                              &type, &bits, &count, &unread, &data);
        const XOwned<Window> value(reinterpret_cast<Window*>(data));
        if (status == Success && bits == 32 && count == 1)
            return *value;
    }
    return root;
}

} // namespace

Window virtual_root_window(Screen* screen)
{
    if (screen != vroot_last_screen) {
        vroot_last_window = find_virtual_root(DisplayOfScreen(screen), RootWindowOfScreen(screen));
        vroot_last_screen = screen;
    }
    return vroot_last_window;
}

std::vector<Window> children_of(Display* display, Window window)
{
    Window root = None;
    Window parent = None;
    Window* list = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, window, &root, &parent, &list, &count))
        return {};
    const XOwned<Window> children(list);
    return {list, list + count};
}

bool is_vanished_window(const XErrorEvent& error)
{
    // XGetWindowAttributes also asks for the geometry, and that request takes a drawable.
    return error.error_code == BadWindow || error.error_code == BadDrawable;
}

} // namespace tecladix
