#include "harness/fixtures.h"

#include "display/type_at_window.h"
#include "support/text.h"

#include <X11/Xatom.h>

namespace tecladix::test {
namespace {

const std::string nothing_there = "No window there that accepts keyboard input!";

TEST(ClientNames, RepeatsAreDropped)
{
    EXPECT_EQ(describe_client({"xterm", "XTerm", "bash"}), "xterm / bash");
    EXPECT_EQ(describe_client({"main", "Editor", "notes"}), "main / Editor / notes");
    EXPECT_EQ(describe_client({"main", "Editor", "editor"}), "main / Editor");
    EXPECT_EQ(describe_client({{}, {}, "notes"}), "notes");
    EXPECT_EQ(describe_client({}), "unnamed");
    EXPECT_EQ(describe_client({{}, {}, std::string(9000, 'x')}).size(), 99U);
}

class TypeAtWindow : public ProgramTest {
protected:
    bool reaches(const OtherClient& client)
    {
        program.click_key(key::a);
        program.settle();
        return !client.received().empty();
    }

    // During a pick the server holds each button event back until the program asks for it, and
    // playing it then puts the pointer back to where it was.
    void await_button(bool down)
    {
        wait_until("the program has taken the button event", [&] {
            Window window = None;
            int position = 0;
            unsigned state = 0;
            XQueryPointer(desktop.display(), desktop.root(), &window, &window, &position, &position,
                          &position, &position, &state);
            return ((state & Button1Mask) != 0) == down;
        });
    }

    OtherClient target;
    Program& program = start();
};

TEST_F(TypeAtWindow, ThePromptIsPaintedAndTheBareRootPicksNothing)
{
    const Window line = program.widget("line.message").window;
    program.begin_picking_window();
    EXPECT_THAT(desktop.pixels_of(line), testing::Contains(BlackPixel(desktop.display(), 0)));
    desktop.move_to({1300, 900});
    desktop.press_button();
    await_button(true);
    desktop.release_button();
    await_button(false);
    desktop.click(target.centre());
    EXPECT_EQ(program.message(),
              format("Keyboard focus locked on window 0x%lX (unnamed)", target.window()));
    EXPECT_TRUE(reaches(target));

    program.type_at(program.centre(program.key(key::q)));
    EXPECT_EQ(program.message(), "Keyboard-focus cleared.");
    EXPECT_FALSE(reaches(target));
}

TEST_F(TypeAtWindow, LooksForTheInputWindowAtTheCentreWhenNoneIsUnderTheClick)
{
    const OtherClient frame(200, NoEventMask);
    const Window inner =
        XCreateSimpleWindow(frame.display(), frame.window(), 40, 40, 20, 20, 0, 0, 0);
    XSelectInput(frame.display(), inner, KeyPressMask);
    XSync(frame.display(), False);
    program.type_at({205, 805});
    EXPECT_EQ(program.message(), format("Keyboard focus locked on window 0x%lX <- 0x%lX (unnamed)",
                                        inner, frame.window()));
}

TEST_F(TypeAtWindow, AWindowThatTakesNoKeysClearsTheTarget)
{
    const OtherClient deaf(200, NoEventMask);
    program.type_at(target.centre());
    program.type_at(deaf.centre());
    EXPECT_EQ(program.message(), nothing_there);
    EXPECT_TRUE(desktop.bell_rang());
    EXPECT_FALSE(reaches(target));
}

TEST_F(TypeAtWindow, AWindowDestroyedDuringThePickClearsTheTarget)
{
    const OtherClient doomed(200);
    program.type_at(target.centre());
    program.begin_picking_window();
    desktop.move_to(doomed.centre());
    desktop.press_button();
    await_button(true);
    doomed.destroy_window();
    desktop.release_button();
    EXPECT_EQ(program.message(), nothing_there);
    EXPECT_TRUE(desktop.bell_rang());
    EXPECT_FALSE(reaches(target));
}

TEST_F(TypeAtWindow, PicksAmongTheChildrenOfAVirtualRoot)
{
    const OtherClient desk(200, NoEventMask);
    Window virtual_root = desk.window();
    XChangeProperty(desk.display(), virtual_root, XInternAtom(desk.display(), "__SWM_VROOT", False),
                    XA_WINDOW, 32, PropModeReplace, reinterpret_cast<unsigned char*>(&virtual_root),
                    1);
    XMoveResizeWindow(desk.display(), virtual_root, 0, 0, 1400, 1000);
    XLowerWindow(desk.display(), virtual_root);
    XReparentWindow(desk.display(), target.window(), virtual_root, 200, 800);
    XSync(desk.display(), False);
    program.type_at(desk.centre());
    EXPECT_EQ(program.message(),
              format("Keyboard focus locked on window 0x%lX (unnamed)", target.window()));
}

using WindowPick = WidgetTest;

TEST_F(WindowPick, AFailedGrabKeepsTheTarget)
{
    XGrabPointer(desktop.display(), desktop.root(), False, 0, GrabModeAsync, GrabModeAsync, None,
                 None, CurrentTime);
    keyboard->target_window = 42;
    type_at_window_cb(*keyboard);
    EXPECT_EQ(message(), "Grab failed.");
    EXPECT_TRUE(desktop.bell_rang());
    EXPECT_EQ(keyboard->target_window, 42U);
}

using UnderAWindowManager = ProgramTest;

TEST_F(UnderAWindowManager, ClickedKeysArriveInAnXterm)
{
    const auto settings = desktop.home().path() / "twmrc";
    const auto typed = desktop.home().path() / "typed";
    write_file(settings, "RandomPlacement\nUsePPosition \"on\"\n");
    const Process manager({"twm", "-f", settings}, {"LC_ALL=C"});
    wait_until("twm is in charge", [&] {
        XWindowAttributes root{};
        XGetWindowAttributes(desktop.display(), desktop.root(), &root);
        return (root.all_event_masks & SubstructureRedirectMask) != 0;
    });
    const Process terminal({"xterm", "-geometry", "40x10+0+700", "-xrm", "*allowSendEvents: true",
                            "-T", "notes", "-e", "tee", typed});
    const auto framed = [](const std::string& title) {
        return Process({"xdotool", "search", "--sync", "--onlyvisible", "--name", title}).wait() ==
               0;
    };
    Program& program = start({"-kbd", "L101", "-geometry", "+0+0"});
    ASSERT_TRUE(framed("^notes$") && framed("^Tecladix"));
    wait_until("the terminal's command runs", [&] { return exists(typed); });

    program.type_at({100, 780});
    EXPECT_THAT(program.message(), testing::EndsWith(" (xterm / notes)"));
    EXPECT_EQ(program.info("message2"),
              "Remember to select \"Allow SendEvents\" from the XTerm menu.");
    for (const KeyCode keycode : {key::shift, key::s, key::shift, key::a, key::d, key::enter})
        program.click_key(keycode);
    wait_until("the line has arrived", [&] { return read_file(typed).ends_with('\n'); });
    EXPECT_EQ(read_file(typed), "Sad\n");
}

} // namespace
} // namespace tecladix::test
