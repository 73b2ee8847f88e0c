// Preloaded into the program under test, which is otherwise the very one that users run. It only
// looks: all input comes through the X server.

#include "harness/probe.h"

#include "support/toolkit.h"

#include <X11/Shell.h>
#include <X11/ShellP.h>
#include <X11/Xaw/ListP.h>
#include <X11/Xaw/Toggle.h>

#include <cstdint>
#include <cstdlib>
#include <span>
#include <sstream>

#include <dlfcn.h>
#include <unistd.h>

namespace tecladix::test {
namespace {

// Without the environment variable none of this state is used for answering: test_socket stays -1
// and no input source is registered.
Widget top_level = nullptr;
int test_socket = -1;
Request request = Request::nothing;
// Counts replies over the whole life of the process, not since the last question, so a test must
// compare two readings.
unsigned long round_trips = 0;

// The first argument serves only to deduce the function's type. RTLD_NEXT starts the search after
// this library; an ordinary lookup could find our own definition again and recurse without end.
template <typename Function>
Function* the_real(Function* /*ours*/, const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

WidgetState state_of(Widget widget, const std::string& path)
{
    WidgetState state;
    state.path = path;
    state.type = XtClass(widget)->core_class.class_name;
    state.window = XtWindowOfObject(widget);
    // A widget has a window of its own, so its origin there is 0, 0. A windowless object reports
    // its nearest ancestor's window, and then core.x and core.y say where in it the object lies.
    state.x = XtIsWidget(widget) ? 0 : widget->core.x;
    state.y = XtIsWidget(widget) ? 0 : widget->core.y;
    state.width = widget->core.width;
    state.height = widget->core.height;
    state.sensitive = XtIsSensitive(widget);
    // The class test comes first, so that XtNstate is asked of toggles only.
    state.set = XtIsSubclass(widget, toggleWidgetClass) && get_value<Boolean>(widget, XtNstate);
    if (const char* label = get_label(widget))
        state.label = label;
    if (XtIsSubclass(widget, listWidgetClass)) {
        // The items and the highlight are read from the widget's private part. The cast holds only
        // because of the class test above.
        const ListPart& list = reinterpret_cast<ListWidget>(widget)->list;
        for (const char* item : std::span(list.list, list.nitems))
            state.items.append(item).append("\n");
        state.highlighted = list.highlight;
        state.row_height = list.row_height;
    }
    return state;
}

// Everything that is on the screen below a widget.
void describe(std::ostream& out, Widget parent, const std::string& prefix)
{
    // Gathers managed children first and then popped-up shells, so a menu or dialog that is down
    // does not appear at all.
    std::vector<Widget> children;
    if (XtIsComposite(parent)) {
        const CompositePart& composite = reinterpret_cast<CompositeWidget>(parent)->composite;
        for (Widget child : std::span(composite.children, composite.num_children))
            if (XtIsManaged(child))
                children.push_back(child);
    }
    // An object without a window has no popup_list in its record, so the field may be read only
    // after this test.
    if (XtIsWidget(parent))
        for (Widget popup : std::span(parent->core.popup_list, parent->core.num_popups))
            if (reinterpret_cast<ShellWidget>(popup)->shell.popped_up)
                children.push_back(popup);

    // Writes each child before its own descendants. The top call passes an empty prefix, so paths
    // run "vertical", then "vertical.buttons", without the shell's name.
    for (Widget child : children) {
        out << state_of(child, prefix + XtName(child));
        describe(out, child, prefix + XtName(child) + '.');
    }
}

// A work procedure, which Xt calls when no event is waiting. Returning False keeps it registered
// for another try; returning True removes it once the answer is out.
Boolean answer_when_idle(XtPointer /*closure*/)
{
    // XSync waits for a reply itself and so raises the counter. Putting the old value back keeps
    // the probe's own traffic out of the program's figure.
    const unsigned long programs_own = round_trips;
    XSync(XtDisplay(top_level), False);
    round_trips = programs_own;
    // The sync may have brought in new events. They must be handled before the answer, or it would
    // describe a state about to change.
    if (XQLength(XtDisplay(top_level)) > 0)
        return False;

    std::ostringstream out;
    // No answer is written for this request; the other end sees the process end instead.
    if (request == Request::exit)
        std::exit(EXIT_SUCCESS);
    if (request == Request::round_trips)
        out << round_trips;
    if (request == Request::widgets)
        describe(out << state_of(top_level, "shell"), top_level, "");
    const std::string answer = out.str();
    // The extra byte is the string's closing zero. For a request of nothing it is the whole
    // answer.
    if (write(test_socket, answer.c_str(), answer.size() + 1) < 0)
        std::abort();
    return True;
}

void take_request(XtPointer /*closure*/, int* /*source*/, XtInputId* /*id*/)
{
    // A request is one char wide, so it cannot arrive in parts. A closed socket reads as 0 bytes
    // and also aborts.
    if (read(test_socket, &request, 1) != 1)
        std::abort();
    XtAppAddWorkProc(XtWidgetToApplicationContext(top_level), answer_when_idle, nullptr);
}

} // namespace
} // namespace tecladix::test

using namespace tecladix::test;

// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): Xt's header names none
Widget XtAppInitialize(XtAppContext* application, const char* type, XrmOptionDescList options,
                       Cardinal option_count, int* argc, char** argv, String* fallbacks,
                       ArgList args, Cardinal arg_count)
{
    // The real call comes first because it creates the application context that the input source
    // is added to.
    top_level = the_real(XtAppInitialize, "XtAppInitialize")(
        application, type, options, option_count, argc, argv, fallbacks, args, arg_count);
    if (const char* socket = std::getenv(probe_variable)) {
        test_socket = std::stoi(socket);
        // NOLINTNEXTLINE(performance-no-int-to-ptr)
        XtAppAddInput(*application, test_socket, reinterpret_cast<XtPointer>(XtInputReadMask),
                      take_request, nullptr);
    }
    return top_level;
}

// Every reply reaches Xlib through here.
extern "C" void* xcb_wait_for_reply64(void* connection, std::uint64_t sequence, void* error)
{
    static auto* const wait = the_real(xcb_wait_for_reply64, "xcb_wait_for_reply64");
    void* reply = wait(connection, sequence, error);
    // Adds 1 for a reply and 0 for a null result, such as when the request ended in an error.
    round_trips += reply != nullptr;
    return reply;
}
