/*
 * Drives the program through the X server as a user would and reads its state back through the
 * probe. Requests go over a socket pair, one byte each, and ask() blocks until the zero-terminated
 * answer arrives, which also means that the program has caught up with its events. Lookups by name
 * or keycode are built on the list of widgets, and clicks and menu choices turn the positions
 * found there into screen coordinates. Nothing is cached, so each lookup reflects the program as
 * it is at that moment.
 */
#include "harness/program.h"

#include "app/choice_lists.h"
#include "keyboards/registry.h"
#include "support/text.h"

#include <algorithm>
#include <sstream>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tecladix::test {

Program::Program(const Desktop& desktop, const Strings& options, const Strings& environment)
    : desktop_(desktop)
{
    // ends[0] stays with the test and ends[1] goes to the program.
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0)
        throw std::runtime_error("cannot make a socket");
    socket_ = ends[0];
    // Makes a read in ask() fail after 60 seconds of silence, so that a hung program fails the
    // test instead of blocking it.
    const timeval patience{60, 0};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    // Clears close-on-exec on the program's end alone. The test's end keeps the flag and is closed
    // in the program at its exec.
    fcntl(ends[1], F_SETFD, 0);

    Strings command = {PROGRAM};
    command.insert(command.end(), options.begin(), options.end());
    Strings settings = {"LD_PRELOAD=" PROBE, format("%s=%d", probe_variable, ends[1]),
                        "ASAN_OPTIONS=verify_asan_link_order=0"};
    // Settings are applied in order, so one from the caller replaces an earlier one of the same
    // name.
    settings.insert(settings.end(), environment.begin(), environment.end());
    process_.emplace(command, settings);
    // With this copy left open, the test would never read an end of file when the program dies,
    // and would sit out the whole timeout.
    close(ends[1]);
    // The request waits in the socket until the probe listens, so this returns only when the
    // program is up and idle.
    settle();
}

Program::~Program()
{
    // The process goes first. If the socket were closed while it ran, the probe would read an end
    // of file and abort.
    process_.reset();
    close(socket_);
}

std::string Program::ask(Request request)
{
    // MSG_NOSIGNAL turns a dead program into an error here instead of a SIGPIPE that kills the
    // test. The read below then reports it.
    send(socket_, &request, 1, MSG_NOSIGNAL);
    std::string answer;
    // A long answer comes in several pieces; only the last one ends in the zero byte.
    while (!answer.ends_with('\0')) {
        char buffer[16384];
        const ssize_t length = read(socket_, buffer, sizeof buffer);
        if (length <= 0)
            throw std::runtime_error("the program has hung or ended: " + process_->errors());
        answer.append(buffer, length);
    }
    answer.pop_back();
    return answer;
}

int Program::finish()
{
    // Sent without ask(), because the probe exits on this request and never answers it.
    const Request request = Request::exit;
    send(socket_, &request, 1, MSG_NOSIGNAL);
    return process_->wait();
}

std::vector<WidgetState> Program::widgets()
{
    std::istringstream answer(ask(Request::widgets));
    std::vector<WidgetState> states;
    for (WidgetState state; answer >> state;)
        states.push_back(state);
    return states;
}

std::vector<WidgetState> Program::all(const std::string& name)
{
    std::vector<WidgetState> found = widgets();
    // The dot put before both sides makes only whole parts of a path match: "quit" finds
    // "buttons.quit" but not "buttons.xquit".
    std::erase_if(found, [&](const auto& w) { return !("." + w.path).ends_with("." + name); });
    return found;
}

WidgetState Program::widget(const std::string& name)
{
    const std::vector<WidgetState> found = all(name);
    if (found.empty())
        throw std::runtime_error(name + " is not on the screen");
    // If several match, the first in the probe's order is taken, with a parent ahead of its
    // children.
    return found.front();
}

std::string Program::highlighted(const std::string& list)
{
    const WidgetState state = widget(list);
    return state.highlighted < 0 ? "" : lines_of(state.items).at(state.highlighted);
}

const KeyboardEntry& Program::keyboard()
{
    const std::string shown = title();
    for (const KeyboardEntry& entry : keyboard_registry)
        if (shown == "Tecladix; " + make_long_name(entry.vendor, entry.model) + " keyboard")
            return entry;
    throw std::runtime_error("no keyboard is called " + shown);
}

std::vector<WidgetState> Program::keys()
{
    std::vector<WidgetState> found = widgets();
    std::erase_if(found, [](const WidgetState& state) { return state.type != "Key"; });
    return found;
}

WidgetState Program::key(KeyCode keycode, int skip)
{
    // Relies on the codes and the key widgets being in the same order, so that an index into one
    // serves for the other. skip drops only on a match: with 1, the second key that has this
    // keycode is returned.
    const auto codes = keyboard().codes;
    for (std::size_t index = 0; index < codes.size(); ++index)
        if (codes[index] == keycode && skip-- == 0)
            return keys().at(index);
    throw std::runtime_error(format("no key has keycode %d", keycode));
}

bool Program::is_lit(KeyCode keycode)
{
    // Judges by a single pixel of the key's window, compared with the white of screen 0.
    return desktop_.pixels_of(key(keycode).window).front() == WhitePixel(desktop_.display(), 0);
}

Point Program::centre(const WidgetState& widget) const
{
    return desktop_.on_screen(widget.window,
                              {widget.x + widget.width / 2, widget.y + widget.height / 2});
}

void Program::choose_from_menu(const WidgetState& key, const std::string& entry)
{
    desktop_.move_to(centre(key));
    desktop_.press_button(Button3);
    // The entry can be looked up only now, while the button is held, because the probe lists a
    // menu only when it is up. The lookup also waits until the program has handled the press.
    desktop_.move_to(centre(widget("keyMenu." + entry)));
    desktop_.release_button(Button3);
    settle();
}

void Program::choose_from_menu(KeyCode keycode, const std::string& entry)
{
    choose_from_menu(key(keycode), entry);
}

void Program::choose_from_list(const std::string& list, const std::string& item)
{
    const WidgetState state = widget(list);
    const Strings items = lines_of(state.items);
    const int count = static_cast<int>(items.size());
    const int index = static_cast<int>(std::ranges::find(items, item) - items.begin());
    if (index == count)
        throw std::runtime_error(list + " does not offer " + item);

    // Button 2 in a scrollbar puts that fraction of the list at the top of the view.
    const WidgetState bar = widget(list.substr(0, list.rfind("List")) + "Vp.vertical");
    // "vendorsList" leads to "vendorsVp.vertical" here. With a bar 200 high, item 30 of 120 is
    // clicked at height 50, a quarter of the way down.
    desktop_.click(desktop_.on_screen(bar.window, {5, bar.height * index / count}), Button2);
    settle();
    // The position is within the list's whole window, which scrolling moves, so it is turned into
    // screen coordinates only after settling. With rows 15 high, index 3 is clicked at 45 + 7 + 2
    // = 54.
    desktop_.click(desktop_.on_screen(state.window,
                                      {10, state.row_height * index + state.row_height / 2 + 2}));
    // Guards against a click that landed on a neighbouring row, which would otherwise mislead the
    // rest of the test.
    if (highlighted(list) != item)
        throw std::runtime_error("the click on " + item + " missed");
}

void Program::select_keyboard(const KeyboardEntry& entry)
{
    if (!shows("selectKbd"))
        click("buttons.keyboard");
    choose_from_list("vendorsList", entry.vendor);
    const std::string name = make_long_name(entry.vendor, entry.model);
    for (const KeyboardVendor& vendor : build_keyboard_choice_lists(keyboard_registry)) {
        for (const KeyboardModel& model : vendor.models) {
            // long_names and layouts run in parallel: the place where the full name is found picks
            // the layout to click.
            const auto found = std::ranges::find(model.long_names, name);
            if (found == model.long_names.end())
                continue;
            choose_from_list("keyboardsList", model.model_name);
            choose_from_list("keymapsList", model.layouts[found - model.long_names.begin()]);
        }
    }
    click("selectKbd.vertical.buttons.ok");
    settle();
}

void Program::begin_picking_window()
{
    // Both lookups must precede the click, since the program gives no answers while it waits for a
    // window.
    const Point button = centre(widget("buttons.focus"));
    const Window shell = widget("shell").window;
    // Event masks belong to each client separately, so selecting on the program's window does not
    // change what the program itself receives.
    XSelectInput(desktop_.display(), shell, LeaveWindowMask);
    desktop_.click(button);
    wait_until("the pointer is grabbed", [&] {
        XEvent event;
        // A grab makes the server send a LeaveNotify with mode NotifyGrab. The mode tells it from
        // the pointer simply leaving the window; other leave events are taken off the queue and
        // passed over.
        return XCheckTypedEvent(desktop_.display(), LeaveNotify, &event) &&
               event.xcrossing.mode == NotifyGrab;
    });
    XSelectInput(desktop_.display(), shell, NoEventMask);
}

void Program::type_at(Point window)
{
    begin_picking_window();
    desktop_.click(window);
    // Settling works again only because the click before it has ended the pick.
    settle();
}

} // namespace tecladix::test
