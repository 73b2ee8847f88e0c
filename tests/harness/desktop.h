// A private X server and home directory, and a person sitting in front of them.
#pragma once

#include "harness/process.h"
#include "support/keymap.h"

#include <memory>

namespace tecladix::test {

struct Point {
    int x, y;
};

struct DisplayCloser {
    void operator()(Display* display) const { XCloseDisplay(display); }
};
using Connection = std::unique_ptr<Display, DisplayCloser>;

// Points DISPLAY and HOME at its own, and never back: nothing that a test starts can reach the
// caller's. Input goes through XTEST, and has been taken by the server when a call returns.
class Desktop {
public:
    explicit Desktop(const Strings& server_options = {});

    // Points DISPLAY and HOME here again, after another Desktop has had them.
    void take_over() const;

    [[nodiscard]] Display* display() const { return connection_.get(); }
    [[nodiscard]] Window root() const { return DefaultRootWindow(display()); }
    [[nodiscard]] const Folder& home() const { return home_; }
    void sync() const { XSync(display(), False); }

    void move_to(Point point) const;
    void press_button(unsigned button = Button1) const;
    void release_button(unsigned button = Button1) const;
    void click(Point point, unsigned button = Button1) const;
    void press_key(KeyCode keycode) const;
    void release_key(KeyCode keycode) const;
    void type(KeyCode keycode) const;
    void focus(Window window) const;
    // As a window manager's close button does. Throws if the window has not asked to be told.
    void close(Window window) const;

    [[nodiscard]] Point on_screen(Window window, Point inside) const;
    [[nodiscard]] std::vector<unsigned long> pixels_of(Window window) const;
    [[nodiscard]] std::string title_of(Window window) const;
    [[nodiscard]] bool bell_rang() const; // since the last time of asking

    // The names of a keycode's keysyms, with blanks between them.
    [[nodiscard]] std::string keysyms(KeyCode keycode) const;
    [[nodiscard]] unsigned modifiers(KeyCode keycode) const;
    [[nodiscard]] bool repeats(KeyCode keycode) const;
    // A line for each key: its modifiers, and what it types at each level of the first groups.
    [[nodiscard]] Strings behaviour(std::span<const KeyCode> keycodes, int groups) const;

private:
    Folder home_;
    Process server_;
    Connection connection_;
    int xkb_event_ = 0;
};

// The server's keysyms and modifier map, as xmodmap prints them.
std::string whole_keymap();
void xmodmap(const Strings& expressions);

// Another program's window, below Tecladix's, that notes the key events that it is sent.
class OtherClient {
public:
    explicit OtherClient(int x = 0, long events = KeyPressMask | KeyReleaseMask);

    [[nodiscard]] Display* display() const { return connection_.get(); }
    [[nodiscard]] Window window() const { return window_; }
    [[nodiscard]] Point centre() const { return centre_; }
    void destroy_window() const;

    // "+38" for a press and "-38" for a release, and "/1" after either for a state other than 0.
    [[nodiscard]] std::string received() const;

private:
    Connection connection_;
    Window window_;
    Point centre_;
};

} // namespace tecladix::test
