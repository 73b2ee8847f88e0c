/*
 * Runs an Xvfb for the tests, plays the user's mouse and keyboard through XTEST, and reads the
 * server's state back as strings and numbers that are easy to compare. The constructor waits for
 * the display number, points the environment at it and then connects, because connect and the
 * programs started later find the server through DISPLAY. Input calls end in a round trip, so the
 * server has dealt with them on return. OtherClient has a connection of its own and reports the
 * key events that were sent to its window.
 */
#include "harness/desktop.h"

#include "support/text.h"
#include "support/x_handles.h"

#include <X11/XKBlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <algorithm>

namespace tecladix::test {
namespace {

// With "-displayfd 1" Xvfb picks a free display and prints its number on standard output when it
// is ready. "-noreset" keeps it from starting afresh, with a new keymap, when its last client
// leaves.
Strings server_command(const Strings& options)
{
    Strings command = {"Xvfb", "-displayfd", "1", "-noreset",    "-nolisten",
                       "tcp",  "-screen",    "0", "1400x1000x24"};
    command.insert(command.end(), options.begin(), options.end());
    return command;
}

Connection connect()
{
    Connection connection(XOpenDisplay(nullptr));
    if (!connection)
        throw std::runtime_error("cannot reach the private X server");
    return connection;
}

} // namespace

Desktop::Desktop(const Strings& server_options) : server_(server_command(server_options))
{
    // The newline shows that the number is complete: a 12 might otherwise be read as 1. A server
    // that has died also ends the wait, so that its own error message can be thrown.
    wait_until("Xvfb is up",
               [&] { return server_.output().ends_with('\n') || !server_.running(); });
    if (!server_.running())
        throw std::runtime_error("Xvfb would not start: " + server_.errors());
    // Must come before connect, which opens whatever DISPLAY names.
    take_over();
    setenv("XKEYSYMDB", KEYSYM_DATABASE, 1);
    // Through these the caller's own authority file and resource settings could reach the programs
    // under test.
    for (const char* name :
         {"XAUTHORITY", "XENVIRONMENT", "XAPPLRESDIR", "XUSERFILESEARCHPATH", "RESOURCE_NAME"})
        unsetenv(name);
    connection_ = connect();

    XkbQueryExtension(display(), nullptr, &xkb_event_, nullptr, nullptr, nullptr);
    // XKB events share one event type. As bells are the only ones asked for, bell_rang may take
    // any event of that type for a bell.
    XkbSelectEvents(display(), XkbUseCoreKbd, XkbBellNotifyMask, XkbBellNotifyMask);
    // A key that a test holds must not repeat, however slow the machine.
    XAutoRepeatOff(display());
    // The first key makes the server switch devices, with a burst of mapping changes.
    type(9);
    move_to({1399, 999});
}

// If the server printed "5", DISPLAY becomes ":5". Xt replaces %N by the application's class name,
// so application defaults are looked for in this home and not in the system's directories.
void Desktop::take_over() const
{
    setenv("DISPLAY", (":" + lines_of(server_.output()).front()).c_str(), 1);
    setenv("HOME", home_.path().c_str(), 1);
    setenv("XFILESEARCHPATH", (home_.path() / "%N").c_str(), 1);
}

void Desktop::move_to(Point point) const
{
    XTestFakeMotionEvent(display(), 0, point.x, point.y, CurrentTime);
    sync();
}

void Desktop::press_button(unsigned button) const
{
    XTestFakeButtonEvent(display(), button, True, CurrentTime);
    sync();
}

void Desktop::release_button(unsigned button) const
{
    XTestFakeButtonEvent(display(), button, False, CurrentTime);
    sync();
}

void Desktop::click(Point point, unsigned button) const
{
    move_to(point);
    press_button(button);
    release_button(button);
}

void Desktop::press_key(KeyCode keycode) const
{
    XTestFakeKeyEvent(display(), keycode, True, CurrentTime);
    sync();
}

void Desktop::release_key(KeyCode keycode) const
{
    XTestFakeKeyEvent(display(), keycode, False, CurrentTime);
    sync();
}

void Desktop::type(KeyCode keycode) const
{
    press_key(keycode);
    release_key(keycode);
}

// The window must be viewable, or the server answers with a BadMatch error.
void Desktop::focus(Window window) const
{
    XSetInputFocus(display(), window, RevertToPointerRoot, CurrentTime);
    sync();
}

void Desktop::close(Window window) const
{
    const Atom delete_window = XInternAtom(display(), "WM_DELETE_WINDOW", False);
    Atom* protocols = nullptr;
    int count = 0;
    XGetWMProtocols(display(), window, &protocols, &count);
    const XOwned<Atom> owner(protocols);
    // Also reached when the window has no protocol list at all, since count is then still 0.
    if (std::count(protocols, protocols + count, delete_window) == 0)
        throw std::runtime_error("the window manager would cut the connection");

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display(), "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(delete_window);
    // With an empty event mask the message goes to the client that created the window, as ICCCM
    // asks for WM_DELETE_WINDOW.
    XSendEvent(display(), window, False, NoEventMask, &event);
    sync();
}

Point Desktop::on_screen(Window window, Point inside) const
{
    Point point{};
    Window child = None;
    XTranslateCoordinates(display(), window, root(), inside.x, inside.y, &point.x, &point.y,
                          &child);
    return point;
}

std::vector<unsigned long> Desktop::pixels_of(Window window) const
{
    Window ignored_root = None;
    int ignored_position = 0;
    unsigned ignored_size = 0;
    unsigned width = 0;
    unsigned height = 0;
    XGetGeometry(display(), window, &ignored_root, &ignored_position, &ignored_position, &width,
                 &height, &ignored_size, &ignored_size);
    // The window must be mapped and wholly on the screen, or XGetImage fails with BadMatch. The
    // result runs row by row: in a window 3 wide, the pixel at x 1, y 2 has index 7.
    XImage* image = XGetImage(display(), window, 0, 0, width, height, AllPlanes, ZPixmap);
    std::vector<unsigned long> pixels;
    for (unsigned y = 0; y < height; ++y)
        for (unsigned x = 0; x < width; ++x)
            pixels.push_back(XGetPixel(image, x, y));
    XDestroyImage(image);
    return pixels;
}

std::string Desktop::title_of(Window window) const
{
    char* name = nullptr;
    XFetchName(display(), window, &name);
    return std::string(or_empty(XOwned<char>(name).get()));
}

// The round trip brings in bells that rang before the call, and the loop takes all of them off the
// queue, so the next call answers for later ones.
bool Desktop::bell_rang() const
{
    sync();
    bool rang = false;
    for (XEvent event; XCheckTypedEvent(display(), xkb_event_, &event);)
        rang = true;
    return rang;
}

std::string Desktop::keysyms(KeyCode keycode) const
{
    return join(
        names_or_hex(without_trailing_nosymbols(*read_keysyms(display(), keycode)), "0x", 1), " ");
}

unsigned Desktop::modifiers(KeyCode keycode) const
{
    return read_modifier_rows(display()).mask_of(keycode);
}

// One bit for each keycode, eight to a byte: keycode 38 is bit 6 of byte 4. This is the key's own
// setting, apart from the global switch that the constructor turns off.
bool Desktop::repeats(KeyCode keycode) const
{
    XKeyboardState state{};
    XGetKeyboardControl(display(), &state);
    return state.auto_repeats[keycode / 8] >> keycode % 8 & 1;
}

Strings Desktop::behaviour(std::span<const KeyCode> keycodes, int groups) const
{
    XkbDescPtr map = XkbGetMap(display(), XkbAllClientInfoMask, XkbUseCoreKbd);
    Strings lines;
    for (const KeyCode keycode : keycodes) {
        std::string& line = lines.emplace_back(format("%d/%d", keycode, map->map->modmap[keycode]));
        const int own_groups = XkbKeyNumGroups(map, keycode);
        for (int group = 0; own_groups > 0 && group < groups; ++group) {
            // A key with fewer groups than asked for wraps round, so with two groups asked for, a
            // key with one shows it twice: "9/0 | Escape | Escape". Servers that store the same
            // behaviour with different numbers of groups thus give equal lines.
            const std::span levels(&XkbKeySymEntry(map, keycode, 0, group % own_groups),
                                   XkbKeyGroupWidth(map, keycode, group % own_groups));
            line += " | " + join(names_or_hex(without_trailing_nosymbols(levels), "0x", 1), " ");
        }
    }
    XkbFreeKeyboard(map, 0, True);
    return lines;
}

std::string whole_keymap()
{
    return run({"xmodmap", "-pke", "-pm"});
}

// All expressions go to a single run, which carries them out in order, so a later one can build on
// an earlier one.
void xmodmap(const Strings& expressions)
{
    Strings command = {"xmodmap"};
    for (const std::string& expression : expressions)
        command.insert(command.end(), {"-e", expression});
    run(command);
}

// connection_ has to be declared before window_, which is created on it. The window is 100 by 100
// at height 800, so with x 0 its centre is at 50, 850.
OtherClient::OtherClient(int x, long events)
    : connection_(connect()), window_(XCreateSimpleWindow(display(), DefaultRootWindow(display()),
                                                          x, 800, 100, 100, 0, 0, 0)),
      centre_{x + 50, 850}
{
    XSelectInput(display(), window_, events);
    XMapWindow(display(), window_);
    XSync(display(), False);
}

void OtherClient::destroy_window() const
{
    XDestroyWindow(display(), window_);
    XSync(display(), False);
}

// Key events that came straight from the server are taken off the queue but not listed; those made
// with XSendEvent are. Pressing and releasing key 38 with Shift held reads "+38/1 -38/1", and a
// second call starts from nothing.
std::string OtherClient::received() const
{
    XSync(display(), False);
    Strings events;
    for (XEvent event; XCheckMaskEvent(display(), KeyPressMask | KeyReleaseMask, &event);) {
        const XKeyEvent& key = event.xkey;
        if (key.send_event)
            events.push_back(format("%c%u", key.type == KeyPress ? '+' : '-', key.keycode) +
                             (key.state ? format("/%u", key.state) : ""));
    }
    return join(events, " ");
}

} // namespace tecladix::test
