#include "harness/fixtures.h"

#include "display/info_area.h"
#include "edit/key_commands.h"

#include <X11/keysym.h>

namespace tecladix::test {
namespace {

using KeyCommands = ProgramTest;

TEST_F(KeyCommands, TheMenuNamesItsKeyAndIsDeadAwayFromOne)
{
    Program& program = start();
    const auto menu_at = [&](Point point) {
        desktop.move_to(point);
        desktop.press_button(Button3);
        auto menu = std::pair(program.label("keyMenu.menuLabel"),
                              program.widget("keyMenu.restoreKey").sensitive);
        desktop.release_button(Button3);
        return menu;
    };
    using testing::Pair;
    EXPECT_THAT(menu_at(program.centre(program.key(key::a))), Pair(" Key A (0x26) ", true));
    EXPECT_THAT(menu_at(program.centre(program.key(key::s))), Pair(" Key S (0x27) ", true));
    EXPECT_THAT(menu_at({900, 130}), Pair("--  No Key  --", false));
}

TEST_F(KeyCommands, TheMenuWorksUnderCapsLock)
{
    Program& program = start();
    desktop.type(key::caps_lock);
    program.choose_from_menu(key::a, "disableKey");
    EXPECT_EQ(desktop.keysyms(key::a), "");
}

TEST_F(KeyCommands, ExchangeTakesKeysymsAndModifiersBothWays)
{
    Program& program = start();
    program.choose_from_menu(key::caps_lock, "swapKey");
    EXPECT_EQ(program.message(), "Click on the key to swap with 0x42 (Caps Lock)");
    xmodmap({"add Mod3 = F1"});
    program.click_key(key::control);

    EXPECT_EQ(program.message(), "Keys 0x42 (Caps Lock) and 0x25 (Ctrl) swapped.");
    EXPECT_THAT(desktop.keysyms(key::caps_lock), StartsWith("Control_L"));
    EXPECT_THAT(desktop.keysyms(key::control), StartsWith("Caps_Lock"));
    EXPECT_EQ(desktop.modifiers(key::caps_lock), ControlMask);
    EXPECT_EQ(desktop.modifiers(key::control), LockMask);
    EXPECT_EQ(desktop.modifiers(key::f1), Mod3Mask) << "a change during the pick is kept";

    xmodmap({"clear Mod3"});
    EXPECT_THAT(program.message(), StartsWith("MappingNotify"));
}

TEST_F(KeyCommands, ExchangeKeepsTheSeventhKeysymOfAFunctionKey)
{
    Program& program = start();
    program.choose_from_menu(key::f1, "swapKey");
    program.click_key(key::a);
    program.settle();
    EXPECT_EQ(desktop.keysyms(key::a), "F1 F1 F1 F1 F1 F1 XF86Switch_VT_1");
}

TEST_F(KeyCommands, AMapThatTheServerWouldRefuseFailsOnlyTheEditsThatChangeIt)
{
    run({"setxkbmap", "us", "-option", "caps:ctrl_modifier"});
    Program& program = start();
    program.choose_from_menu(key::a, "swapKey");
    program.click_key(key::s);
    EXPECT_EQ(program.message(), "Keys 0x26 (A) and 0x27 (S) swapped.");
    EXPECT_EQ(desktop.keysyms(key::a), "s S s S");
    program.choose_from_menu(key::d, "disableKey");
    EXPECT_EQ(program.message(), "KeyCode 0x28 (D) disabled.");

    program.choose_from_menu(key::shift, "disableKey");
    EXPECT_EQ(program.message(), "XSetModifierMapping() failed");
}

TEST_F(KeyCommands, DuplicateDisableAndRestore)
{
    Program& program = start();
    program.choose_from_menu(key::right_shift, "cloneKey");
    program.click_key(key::a);
    EXPECT_EQ(program.message(), "Keys 0x3e (Shift) and 0x26 (A) are now the same.");
    EXPECT_EQ(desktop.keysyms(key::a), desktop.keysyms(key::right_shift));
    EXPECT_EQ(desktop.modifiers(key::a), ShiftMask);

    program.choose_from_menu(key::control, "disableKey");
    EXPECT_EQ(program.message(), "KeyCode 0x25 (Ctrl) disabled.");
    EXPECT_EQ(desktop.keysyms(key::control), "");
    EXPECT_EQ(desktop.modifiers(key::control), 0U);

    program.choose_from_menu(key::control, "restoreKey");
    EXPECT_EQ(program.message(), "KeyCode 0x25 restored to default state (Control_L, NoSymbol)");
    EXPECT_THAT(desktop.keysyms(key::control), StartsWith("Control_L"));
    EXPECT_EQ(desktop.modifiers(key::control), ControlMask);
}

TEST_F(KeyCommands, APickThatGoesWrongChangesNothing)
{
    Program& program = start();
    const std::string before = whole_keymap();
    const std::pair<std::function<void()>, const char*> mishaps[] = {
        {[&] {
             desktop.click({1300, 900});
         },
         "You must click on a key."},
        {[&] { program.click("buttons.quit"); }, "You must click on a key."},
        {[&] {
             desktop.click({900, 130});
         },
         "You must click on a key."},
        {[&] { program.click_key(key::a); }, "Those keys are the same!"},
        {[&] { desktop.type(key::escape); }, "Aborted."},
    };
    for (const auto& [mishap, message] : mishaps) {
        program.choose_from_menu(key::a, "swapKey");
        program.point_at(key::s);
        program.settle();
        mishap();
        EXPECT_EQ(program.message(), message);
        EXPECT_TRUE(desktop.bell_rang());
    }
    EXPECT_EQ(whole_keymap(), before);
}

TEST_F(KeyCommands, AKeyWithoutAKeycodeIsRefused)
{
    Program& program = start({"-kbd", "TM4000M"});
    const std::string before = whole_keymap();
    for (const char* entry : {"editKeysyms", "swapKey", "cloneKey", "disableKey", "restoreKey"}) {
        program.choose_from_menu(0, entry);
        program.click("magicKeyError.paned.buttons.ok");
    }
    program.choose_from_menu(key::a, "cloneKey");
    program.click_key(0);
    EXPECT_TRUE(program.shows("magicKeyError"));
    EXPECT_EQ(whole_keymap(), before);
}

TEST_F(KeyCommands, TheSecondKeyOfAKeycodeKeepsItsModifier)
{
    constexpr KeyCode mac_shift = 0x40; // on this server, a key of Mod1
    constexpr KeyCode mac_a = 8;
    Program& program = start({"-kbd", "Mac"});
    program.choose_from_menu(program.key(mac_shift, 1), "editKeysyms");
    EXPECT_TRUE(program.widget("modifierBox.mod1").set);
    program.click("abort");

    program.choose_from_menu(program.key(mac_shift, 1), "swapKey");
    program.click_key(mac_a);
    program.settle();
    EXPECT_EQ(desktop.modifiers(mac_a), Mod1Mask);
}

TEST_F(KeyCommands, RestoreDefaultMapAsksAndThenRewritesTheRange)
{
    Program& program = start();
    const std::string before = whole_keymap();
    program.click("buttons.restore");
    program.click("no");
    EXPECT_EQ(program.message(), "Aborted.");
    EXPECT_EQ(whole_keymap(), before);

    program.click("buttons.restore");
    program.click("yes");
    EXPECT_EQ(program.message(), "Keyboard restored to default state.");
    EXPECT_THAT(desktop.keysyms(98), StartsWith("Up"));
    EXPECT_THAT(desktop.keysyms(113), StartsWith("Alt_R Meta_R"));
    EXPECT_EQ(desktop.keysyms(94), "") << "between the keys on display";
    EXPECT_THAT(desktop.keysyms(114), StartsWith("Right")) << "beyond them";
    EXPECT_EQ(read_modifier_rows(desktop.display()),
              (ModifierRows{{{{50, 62}, {66}, {37, 109}, {64, 113}}}}));
}

// The server is busy as long as a modifier key is held.
class Applying : public WidgetTest {
protected:
    Applying() { desktop.press_key(key::control); }

    std::vector<int> waits;
    Wait note_wait = [this](Display*, std::chrono::seconds time) { waits.push_back(time.count()); };
};

TEST_F(Applying, PleadsVisiblyUntilTheKeysAreLetGo)
{
    ModifierRows modifiers = read_modifier_rows(desktop.display());
    modifiers.assign(key::control, Mod3Mask);
    const Wait let_go = [&](Display*, std::chrono::seconds) {
        Widget line = keyboard->info->message_value;
        EXPECT_STREQ(get_label(line), "please release all keys withing 2 seconds");
        EXPECT_THAT(desktop.pixels_of(XtWindow(line)),
                    testing::Contains(BlackPixel(desktop.display(), 0)));
        desktop.release_key(key::control);
    };
    EXPECT_EQ(errors_of([&] {
                  EXPECT_TRUE(apply_mapping(*keyboard, key::a, {XK_b}, 1, &modifiers, let_go));
              }),
              "tecladix: please release all keys withing 2 seconds\n");
    EXPECT_EQ(desktop.modifiers(key::control), Mod3Mask);
}

TEST_F(Applying, AnExchangeWhoseModifiersFailIsTakenBack)
{
    const std::string before = whole_keymap();
    exchange_keys(key(key::caps_lock), key(key::control), note_wait);
    EXPECT_THAT(waits, ElementsAre(2, 4, 8, 16));
    EXPECT_EQ(message(), "XSetModifierMapping() failed");
    EXPECT_TRUE(desktop.bell_rang());
    EXPECT_EQ(whole_keymap(), before);
}

TEST_F(Applying, AKeycodeThatTheServerLacksChangesNothing)
{
    const std::string before = whole_keymap();
    Key& outsider = key(key::a);
    outsider.keycode = 5;
    exchange_keys(key(key::s), outsider, note_wait);
    EXPECT_EQ(message(), "The server has no KeyCode 0x05 (A).");
    EXPECT_TRUE(desktop.bell_rang());

    EXPECT_FALSE(redefine_keycode(*keyboard, 5, {XK_b}, Mod3Mask));
    EXPECT_EQ(message(), "XChangeKeyboardMapping() failed.");
    EXPECT_EQ(whole_keymap(), before);
    xmodmap({"keycode 38 = b"});
    EXPECT_THAT(message(), StartsWith("MappingNotify"));
}

} // namespace
} // namespace tecladix::test
