// What the program does when the X server refuses a request.
#pragma once

#include <X11/Xlib.h>

namespace tecladix {

// The first window that a key event could not be sent to, until send_key_event has seen it.
extern Window bad_send_window;

// The handler for the whole run: failed sends and keysym queries are survived, the rest is fatal.
int x_error_handler(Display* display, XErrorEvent* error);

// For its lifetime, notes the errors that its owner expects; any other ends the program.
class ErrorTrap {
public:
    using Filter = bool (*)(const XErrorEvent&);

    ErrorTrap(Display* display, Filter expected);
    ~ErrorTrap();
    ErrorTrap(const ErrorTrap&) = delete;
    ErrorTrap& operator=(const ErrorTrap&) = delete;

    // Whether any request so far has met an expected error.
    [[nodiscard]] bool sprung() const;

private:
    static int handle(Display* display, XErrorEvent* error);
    static ErrorTrap* innermost;

    Display* display_;
    Filter expected_;
    ErrorTrap* outer_trap_;
    XErrorHandler outer_handler_;
    bool sprung_ = false;
};

} // namespace tecladix
