#include "harness/fixtures.h"

#include "display/presses.h"
#include "display/synthetic_events.h"
#include "keyboards/registry.h"
#include "support/x_errors.h"

namespace tecladix::test {
namespace {

// The program, with Type At Window set to another client.
class Typing : public ProgramTest {
protected:
    Typing() { program.type_at(other.centre()); }

    std::string received()
    {
        program.settle();
        return other.received();
    }

    std::string typed_by_a_click()
    {
        received();
        program.click_key(key::a);
        return received();
    }

    OtherClient other;
    Program& program = start();
};

TEST_F(Typing, AClickLightsTheKeyAndTypesIt)
{
    program.point_at(key::a);
    desktop.press_button();
    EXPECT_TRUE(program.is_lit(key::a));
    EXPECT_EQ(received(), "+38");
    desktop.release_button();
    EXPECT_FALSE(program.is_lit(key::a));
    EXPECT_EQ(received(), "-38");
}

TEST_F(Typing, AClickGoesToTheKeyThatWasUnderItHoweverLateItIsHandled)
{
    const Point a = program.centre(program.key(key::a));
    const Point s = program.centre(program.key(key::s));
    kill(program.process().pid(), SIGSTOP);
    desktop.click(a);
    desktop.click(s);
    kill(program.process().pid(), SIGCONT);
    EXPECT_EQ(received(), "+38 -38 +39 -39");
}

TEST_F(Typing, ADragMovesThePressButNeverOntoAModifier)
{
    program.point_at(key::s);
    desktop.press_button();
    for (const KeyCode next : {key::a, key::shift, key::z})
        program.point_at(next);
    EXPECT_FALSE(program.is_lit(key::a));
    desktop.release_button();
    EXPECT_EQ(received(), "+39 -39 +38 -38 +52 -52");
}

TEST_F(Typing, TheMenuEndsADragWhoseReleaseItWouldSwallow)
{
    program.point_at(key::a);
    desktop.press_button(Button1);
    desktop.press_button(Button3);
    program.settle();
    desktop.release_button(Button1);
    desktop.release_button(Button3);
    program.point_at(key::s);
    EXPECT_EQ(received(), "+38 -38");
}

TEST_F(Typing, TheMenuUnlatchesNothing)
{
    program.click_key(key::shift);
    program.point_at(key::s);
    desktop.press_key(key::s);
    desktop.press_button(Button1);
    desktop.press_button(Button3);
    EXPECT_TRUE(program.is_lit(key::shift));
}

TEST_F(Typing, AModifierLatchesUntilItsNextClick)
{
    program.click_key(key::shift);
    program.click_key(key::a);
    EXPECT_TRUE(program.is_lit(key::shift));
    EXPECT_EQ(program.info("ascii"), "A  0x41  65  0101");
    program.click_key(key::shift);
    EXPECT_FALSE(program.is_lit(key::shift));
    EXPECT_EQ(received(), "+50/1 +38/1 -38/1 -50");
}

TEST_F(Typing, ARealKeyIsLitDescribedAndPassedOn)
{
    program.point_at(key::escape);
    desktop.press_key(key::q);
    EXPECT_TRUE(program.is_lit(key::q));
    EXPECT_EQ(program.info("ascii"), "q  0x71  113  0161");
    desktop.press_key(key::control);
    EXPECT_EQ(program.info("ascii"), "^Q  0x11  17  021");
    desktop.release_key(key::q);
    desktop.release_key(key::control);
    desktop.type(200); // not on this keyboard
    EXPECT_EQ(received(), "+24 +37/4 -24/4 -37");
    EXPECT_EQ(program.process().output(), "");
}

TEST_F(Typing, ARealKeyCostsAtMostThreeRoundTrips)
{
    program.point_at(key::escape);
    for (const KeyCode keycode : {key::q, key::shift}) {
        const unsigned long before = program.round_trips();
        desktop.press_key(keycode);
        EXPECT_THAT(program.round_trips() - before, testing::AllOf(testing::Ge(1), testing::Le(3)));
    }
}

TEST_F(Typing, TheFocusComesBeforeTheTargetUnlessItIsOurOwn)
{
    const OtherClient focused(200);
    desktop.focus(focused.window());
    EXPECT_EQ(typed_by_a_click(), "");
    EXPECT_EQ(focused.received(), "+38 -38");
    desktop.focus(program.widget("shell").window);
    EXPECT_EQ(typed_by_a_click(), "+38 -38");
}

TEST_F(Typing, AModifierHeldBothWaysLeavesWithWhicheverLetsGoLast)
{
    program.click_key(key::shift);
    desktop.press_key(key::shift);
    program.click_key(key::shift);
    EXPECT_EQ(typed_by_a_click(), "+38/1 -38/1");
    desktop.release_key(key::shift);
    EXPECT_EQ(typed_by_a_click(), "+38 -38");
    EXPECT_FALSE(program.is_lit(key::shift));
}

TEST_F(Typing, ShiftStaysWhileEitherShiftKeyIsDown)
{
    program.point_at(key::a);
    desktop.press_key(key::shift);
    desktop.press_key(key::right_shift);
    desktop.release_key(key::shift);
    EXPECT_EQ(typed_by_a_click(), "+38/1 -38/1");
    desktop.release_key(key::right_shift);
    EXPECT_EQ(typed_by_a_click(), "+38 -38");
}

TEST_F(Typing, ALatchedKeyTakesItsOldBitsAlongWhateverBecameOfIt)
{
    for (const Strings& edit : {Strings{"remove Control = Control_L", "add Mod3 = Control_L"},
                                Strings{"remove Mod3 = Control_L"}}) {
        program.click_key(key::control);
        program.settle();
        xmodmap(edit);
        EXPECT_THAT(typed_by_a_click(), HasSubstr("/"));
        program.click_key(key::control);
        EXPECT_EQ(typed_by_a_click(), "+38 -38");
        EXPECT_FALSE(program.is_lit(key::control));
    }
}

TEST_F(Typing, AKeyLetGoElsewhereIsUpWhenTheFocusComesBack)
{
    const Window shell = program.widget("shell").window;
    desktop.focus(shell);
    desktop.press_key(key::alt);
    desktop.focus(other.window());
    desktop.release_key(key::alt);
    desktop.focus(shell);
    EXPECT_FALSE(program.is_lit(key::alt));
    received();
    desktop.type(key::a);
    EXPECT_EQ(received(), "+38 -38");
}

TEST_F(Typing, ShiftHeldWhileTheKeyboardIsReplacedLeavesWhenItIsLetGo)
{
    desktop.focus(program.widget("shell").window);
    desktop.press_key(key::shift);
    program.click("buttons.keyboard");
    XMoveWindow(desktop.display(), program.widget("selectKbd").window, 600, 600);
    program.select_keyboard(*find_keyboard("L104"));
    desktop.release_key(key::shift);
    program.type_at(other.centre());
    EXPECT_EQ(typed_by_a_click(), "+38 -38");
}

TEST_F(Typing, AVanishedTargetIsReportedOnce)
{
    other.destroy_window();
    program.click_key(key::a);
    EXPECT_THAT(program.message(), testing::MatchesRegex("Window 0x[0-9A-F]+ seems to have gone "
                                                         "away.  Keyboard focus cleared."));
    EXPECT_TRUE(desktop.bell_rang());
    program.click_key(key::a);
    program.settle();
    EXPECT_FALSE(desktop.bell_rang());
    EXPECT_EQ(program.process().errors(), "");
}

using Presses = WidgetTest;

TEST_F(Presses, AMouseReleaseOfAKeyThatIsReallyHeldIsNotOwedLater)
{
    Key& a = key(key::a);
    key_pressed(a);
    mouse_release(a);
    key_released(a);

    testing::internal::CaptureStdout();
    mouse_press(a);
    EXPECT_TRUE(a.is_highlighted);
    mouse_release(a);
    EXPECT_FALSE(a.is_highlighted);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
}

TEST_F(Presses, UnpairedEventsAreReportedAndSurvived)
{
    Key& a = key(key::a);
    testing::internal::CaptureStdout();
    key_pressed(a);
    key_pressed(a);
    key_released(a);
    key_released(a);
    mouse_release(a);
    EXPECT_EQ(testing::internal::GetCapturedStdout(),
              "tecladix: ERROR: more KeyPresses than KeyReleases on \"A\"\n"
              "tecladix: ERROR: more KeyReleases than KeyPresses on \"A\"\n"
              "tecladix: ERROR: more ButtonUps than ButtonDowns on \"A\"\n");
    EXPECT_FALSE(a.is_highlighted);
}

TEST_F(Presses, AnotherVanishedWindowDoesNotHideAVanishedTarget)
{
    const OtherClient target;
    keyboard->target_window = target.window();
    bad_send_window = target.window() + 1;
    send_key_event(key(key::a), true);
    EXPECT_EQ(message(), "");

    target.destroy_window();
    send_key_event(key(key::a), false);
    EXPECT_THAT(message(), HasSubstr("seems to have gone away"));
}

// A replacement inherits the modifiers, but none of its keys has brought them.
TEST_F(Presses, AnInheritedModifierLeavesWithItsKeyOrOnceTheServerSaysThatItIsUp)
{
    key_modifiers = ShiftMask | ControlMask;
    mouse_modifiers = Mod1Mask;
    key_released(key(key::shift));
    EXPECT_EQ(key_modifiers, ControlMask);

    desktop.focus(XtWindow(shell));
    settle();
    EXPECT_EQ(key_modifiers, 0U);
    EXPECT_EQ(std::exchange(mouse_modifiers, 0), Mod1Mask);
}

using Translations = ProgramTest;

TEST_F(Translations, WrongParametersAreReportedAndDoNothing)
{
    Program& program = start({"-kbd", "L101", "-xrm",
                              "*Keyboard.translations: #override "
                              "<Btn2Down>: HighlightKey(left) DescribeKey(left, displayed) \\n"
                              "<Key>q: TrackKey() UntrackKey() \\n"
                              "<Enter>: ToggleKey() \\n"
                              "<Btn1Down>: HighlightKey(UNLESSMOD, ifMod, Mouse)"});
    desktop.click(program.centre(program.key(key::a)), Button2);
    desktop.press_key(key::q);
    EXPECT_FALSE(program.is_lit(key::a));
    EXPECT_THAT(
        lines_of(program.process().errors()),
        testing::IsSupersetOf({"tecladix: 7 isn't a key or button press or release in ToggleKey",
                               "tecladix: unrecognised arg to HighlightKey: left",
                               "tecladix: too many args (2) passed to DescribeKey action",
                               "tecladix: TrackKey action invoked on a non-button event",
                               "tecladix: UntrackKey action invoked on a non-button event"}));

    desktop.press_button();
    EXPECT_TRUE(program.is_lit(key::a)) << "the first of two words for a condition counts";
}

} // namespace
} // namespace tecladix::test
