// Owners for what Xlib hands out: memory, and the pointer grab.
#pragma once

#include <X11/Xlib.h>

#include <memory>

namespace tecladix {

struct XDeleter {
    void operator()(void* data) const { XFree(data); }
    void operator()(XModifierKeymap* map) const { XFreeModifiermap(map); }
};

template <typename T>
using XOwned = std::unique_ptr<T, XDeleter>;

// Takes the button presses and releases for a window until it goes out of scope.
class PointerGrab {
public:
    struct Options {
        bool owner_events;
        int pointer_mode;
        Window confine_to;
        Cursor cursor;
    };

    PointerGrab(Display* display, Window window, const Options& options)
        : display_(display),
          held_(XGrabPointer(display, window, options.owner_events,
                             ButtonPressMask | ButtonReleaseMask, options.pointer_mode,
                             GrabModeAsync, options.confine_to, options.cursor,
                             CurrentTime) == GrabSuccess)
    {
    }
    ~PointerGrab()
    {
        if (held_) {
            XUngrabPointer(display_, CurrentTime);
            XSync(display_, False);
        }
    }
    PointerGrab(const PointerGrab&) = delete;
    PointerGrab& operator=(const PointerGrab&) = delete;

    explicit operator bool() const { return held_; }

private:
    Display* display_;
    bool held_;
};

} // namespace tecladix
