// The real program, running on a Desktop, as a person uses and sees it.
#pragma once

#include "harness/desktop.h"
#include "harness/probe.h"
#include "keyboards/definition.h"

namespace tecladix::test {

// The keycodes of "L101" that are also the test server's.
namespace key {
inline constexpr KeyCode escape = 9, one = 10, q = 24, enter = 36, control = 37, a = 38, s = 39,
                         d = 40, shift = 50, z = 52, right_shift = 62, alt = 64, caps_lock = 66,
                         f1 = 67;
}

// Every call first lets the program finish with what came before. A widget is named by the end of
// its path, such as "buttons.quit"; one that is not on the screen makes the call throw.
class Program {
public:
    Program(const Desktop& desktop, const Strings& options, const Strings& environment = {});
    ~Program();
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    Process& process() { return *process_; }
    void settle() { ask(Request::nothing); }
    unsigned long round_trips() { return std::stoul(ask(Request::round_trips)); }
    // Ends it in the ordinary way, so that the leak check runs, and returns its status.
    int finish();

    std::vector<WidgetState> widgets();
    std::vector<WidgetState> all(const std::string& name);
    WidgetState widget(const std::string& name);
    bool shows(const std::string& name) { return !all(name).empty(); }
    std::string label(const std::string& name) { return widget(name).label; }
    std::string info(const std::string& line) { return label("info.line." + line); }
    std::string message() { return info("message"); }
    std::string title() { return desktop_.title_of(widget("shell").window); }
    std::string highlighted(const std::string& list);

    // The keyboard that the title names, and its keys in the order of its tables.
    const KeyboardEntry& keyboard();
    std::vector<WidgetState> keys();
    WidgetState key(KeyCode keycode, int skip = 0);
    bool is_lit(KeyCode keycode);

    [[nodiscard]] Point centre(const WidgetState& widget) const;
    void point_at(KeyCode keycode) { desktop_.move_to(centre(key(keycode))); }
    void click(const WidgetState& widget) { desktop_.click(centre(widget)); }
    void click(const std::string& name) { click(widget(name)); }
    void click_key(KeyCode keycode) { click(key(keycode)); }
    void choose_from_menu(const WidgetState& key, const std::string& entry);
    void choose_from_menu(KeyCode keycode, const std::string& entry);
    void choose_from_list(const std::string& list, const std::string& item); // scrolls to it
    void select_keyboard(const KeyboardEntry& entry);

    // Presses Type At Window and waits for its grab. The program then answers nothing until a
    // window has been clicked.
    void begin_picking_window();
    void type_at(Point window);

private:
    std::string ask(Request request);

    const Desktop& desktop_;
    int socket_;
    std::optional<Process> process_;
};

} // namespace tecladix::test
