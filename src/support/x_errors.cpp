/*
 * Survives some X errors and ends the program on the others: x_error_handler judges by the
 * request, an ErrorTrap by its filter, for as long as it lives.
 */
#include "support/x_errors.h"

#include "support/diagnostics.h"

#include <X11/Xmu/Error.h>
#include <X11/Xproto.h>

#include <cstdlib>

namespace tecladix {
namespace {

[[noreturn]] void die_of(Display* display, XErrorEvent* error)
{
    XmuPrintDefaultErrorMessage(display, error, stderr);
    std::exit(exit_error);
}

} // namespace

Window bad_send_window = None;

int x_error_handler(Display* display, XErrorEvent* error)
{
    switch (error->request_code) {
    case X_SendEvent:
        // A second bad window before the first is cleared is only printed.
        if (error->error_code == BadWindow && bad_send_window == None)
            bad_send_window = error->resourceid;
        else
            XmuPrintDefaultErrorMessage(display, error, stderr);
        return 0;
    case X_GetKeyboardMapping:
        return 0;
    default:
        die_of(display, error);
    }
}

// Xlib hands a handler no user data, so the trap in force is found here; nested traps must end in
// reverse order.
ErrorTrap* ErrorTrap::innermost = nullptr;

ErrorTrap::ErrorTrap(Display* display, Filter expected)
    : display_(display), expected_(expected), outer_trap_(innermost)
{
    // Errors of earlier requests belong to the handler that was in force for them.
    XSync(display_, False);
    innermost = this;
    outer_handler_ = XSetErrorHandler(handle);
}

ErrorTrap::~ErrorTrap()
{
    // Late errors must still reach this trap, not the outer handler.
    XSync(display_, False);
    XSetErrorHandler(outer_handler_);
    innermost = outer_trap_;
}

bool ErrorTrap::sprung() const
{
    XSync(display_, False);
    return sprung_;
}

int ErrorTrap::handle(Display* display, XErrorEvent* error)
{
    if (!innermost->expected_(*error))
        die_of(display, error);
    innermost->sprung_ = true;
    return 0;
}

} // namespace tecladix
