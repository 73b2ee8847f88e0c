// Random use of the whole program. TECLADIX_SEED and TECLADIX_EVENTS choose another or a longer
// run.

#include "harness/fixtures.h"

#include "keyboards/registry.h"
#include "support/text.h"

#include <X11/keysym.h>

#include <random>
#include <set>

namespace tecladix::test {
namespace {

// A variable that is unset or isn't a whole number gives the default: or_empty makes an unset one
// the empty text, which parse_number refuses.
unsigned setting(const char* name, unsigned otherwise)
{
    return parse_number(or_empty(std::getenv(name))).value_or(otherwise);
}

class RandomRun : public ProgramTest {
protected:
    // From 0 to limit - 1, so the limit must not be 0; one_of therefore needs at least one choice.
    int below(std::size_t limit) { return static_cast<int>(random_() % limit); }

    template <typename Choices>
    auto one_of(const Choices& choices)
    {
        return choices[below(std::size(choices))];
    }

    Point inside(const WidgetState& widget)
    {
        // The random offsets stop one short of the width and height, so the point stays within the
        // widget.
        return desktop.on_screen(widget.window,
                                 {widget.x + below(widget.width), widget.y + below(widget.height)});
    }

    // Quit would end the run, and Type At Window must be followed through.
    bool is_safe(Point point)
    {
        // A margin of 2 pixels is kept round each button: one 40 wide rules out 22 pixels on
        // either side of its centre.
        return std::ranges::none_of(avoided_, [&](const WidgetState& button) {
            const Point centre = program.centre(button);
            return std::abs(point.x - centre.x) <= button.width / 2 + 2 &&
                   std::abs(point.y - centre.y) <= button.height / 2 + 2;
        });
    }

    void click(Point point, unsigned button = Button1)
    {
        if (is_safe(point))
            desktop.click(point, button);
        // Counted even for a click left out, so that the run still moves towards its end.
        events += 3;
    }

    void drag(const std::vector<WidgetState>& over, unsigned button)
    {
        const Point start = inside(one_of(over));
        if (!is_safe(start))
            return;
        desktop.move_to(start);
        desktop.press_button(button);
        // None to four moves, each an event.
        for (int moves = below(5); moves > 0; --moves, ++events)
            desktop.move_to(inside(one_of(over)));
        // Entries are looked up only now, since a menu can pop up while the button is down; the
        // release then falls on one of them.
        if (const auto entries = of_type({"SmeBSB"}); !entries.empty())
            desktop.move_to(inside(one_of(entries)));
        desktop.release_button(button);
        events += 3;
    }

    // All let go again, or the next change of the modifiers would wait for half a minute.
    void type_a_chord()
    {
        std::vector<KeyCode> chord(1 + below(3));
        // 8 is the lowest keycode in X, and the highest drawn here is 137. A keycode can come
        // twice, and is then released twice as well.
        for (KeyCode& keycode : chord)
            desktop.press_key(keycode = 8 + below(130));
        std::ranges::shuffle(chord, random_);
        for (const KeyCode keycode : chord)
            desktop.release_key(keycode);
        events += 2 * chord.size();
    }

    void change_the_keymap()
    {
        constexpr KeySym pool[] = {NoSymbol,     XK_a,   XK_eacute,  XK_Shift_L,
                                   XK_Meta_R,    XK_F1,  0x1008FF14, XK_Caps_Lock,
                                   XK_Control_L, 0x4321, XK_Hyper_L, 0x10ABCDEF};
        Keysyms keysyms(1 + below(10));
        std::ranges::generate(keysyms, [&] { return one_of(pool); });
        // One keycode gets one to ten keysyms, repeats included.
        XChangeKeyboardMapping(desktop.display(), 8 + below(130), static_cast<int>(keysyms.size()),
                               keysyms.data(), 1);
        // setxkbmap is another client, so the change must have reached the server before it
        // starts.
        desktop.sync();
        if (below(20) == 0)
            run({"setxkbmap", one_of(Strings{"us", "de", "us,ru,de"})});
        ++events;
    }

    std::vector<WidgetState> of_type(const Strings& types, const std::string& within = "")
    {
        std::vector<WidgetState> found = program.widgets();
        std::erase_if(found, [&](const WidgetState& widget) {
            return std::ranges::count(types, widget.type) == 0 || !widget.path.starts_with(within);
        });
        return found;
    }

    void use_a_dialog(const WidgetState& dialog)
    {
        const auto controls = of_type({"Command", "Toggle", "Viewport", "Scrollbar"}, dialog.path);
        const WidgetState control = one_of(controls);
        click(inside(control), control.type == "Scrollbar" ? 1 + below(3) : Button1);
    }

    void use_the_main_window(bool is_picking)
    {
        // Of 20 draws, 0 types at the other client, 1 and 2 click a command button, 3 to 9 drag
        // with Button3 and 10 to 19 with Button1. During a pick, 0 clicks a command button too.
        const int choice = below(20);
        if (choice == 0 && !is_picking) {
            program.type_at(other_.centre());
            events += 6;
        } else if (choice < 3) {
            click(inside(one_of(of_type({"Command"}))));
        } else {
            drag(program.keys(), choice < 10 ? Button3 : Button1);
        }
    }

    void step()
    {
        const auto dialogs = of_type({"TransientShell"});
        // A path without a dot is kept whole, as npos + 1 is 0.
        for (const WidgetState& dialog : dialogs)
            seen.insert(dialog.path.substr(dialog.path.rfind('.') + 1));
        seen.insert(program.keyboard().short_name);

        const int choice = below(20);
        if (choice == 0)
            change_the_keymap();
        else if (choice == 1)
            type_a_chord();
        else if (choice == 2)
            drag(of_type({"Key", "Command", "Toggle", "Label"}), 1 + below(5));
        else if (dialogs.empty())
            // The prompt can have been replaced by a notice, so be sure that no pick is pending.
            use_the_main_window(pointer_is_grabbed());
        else
            use_a_dialog(dialogs.back());
    }

    bool pointer_is_grabbed()
    {
        // The server refuses a grab while another client holds the pointer. One that succeeds is
        // given up at once, and giving up without a grab does nothing.
        const int answer = XGrabPointer(desktop.display(), desktop.root(), False, 0, GrabModeAsync,
                                        GrabModeAsync, None, None, CurrentTime);
        XUngrabPointer(desktop.display(), CurrentTime);
        desktop.sync();
        return answer != GrabSuccess;
    }

    // Members are initialised in this order: random_ needs seed, and avoided_ asks the running
    // program for its buttons.
    Program& program = start();
    const unsigned seed = setting("TECLADIX_SEED", 20261226);
    unsigned long events = 0;
    std::set<std::string> seen; // dialogs and keyboards

private:
    std::mt19937 random_{seed};
    OtherClient other_;
    std::vector<WidgetState> avoided_ = {program.widget("buttons.quit"),
                                         program.widget("buttons.focus")};
};

TEST_F(RandomRun, NeverCrashesHangsOrLeaks)
{
    const unsigned length = setting("TECLADIX_EVENTS", 10000);
    // std::endl flushes, so the seed for repeating the run is out before the first step.
    std::cout << "Random run of " << length << " events with seed " << seed << std::endl;
    while (events < length)
        step();
    std::cout << "It came across: " << join(seen, " ") << '\n';
    EXPECT_THAT(program.process().errors(), Not(HasSubstr("Error")));
}

} // namespace
} // namespace tecladix::test
