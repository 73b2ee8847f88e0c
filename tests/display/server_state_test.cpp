#include "harness/fixtures.h"

#include "keyboards/registry.h"

namespace tecladix::test {
namespace {

const std::string refresh_notice = "MappingNotify event received; keyboard state refreshed.";

using ServerState = ProgramTest;

TEST_F(ServerState, PointingDescribesAKey)
{
    Program& program = start();
    const auto description = [&](KeyCode keycode) {
        program.point_at(keycode);
        Strings lines;
        for (const char* line : {"keycode", "keysym", "ascii", "modifiers", "autoRepeat"})
            lines.push_back(program.info(line));
        return lines;
    };
    EXPECT_THAT(description(key::escape),
                ElementsAre("Esc  0x09  9  011", "Escape  NoSymbol  Escape", "^[  0x1B  27  033",
                            "", "yes"));
    EXPECT_THAT(
        description(key::alt),
        ElementsAre("Alt  0x40  64  0100", "Alt_L  Meta_L  Alt_L  Meta_L", "", "Mod1 ", "no"));
}

TEST_F(ServerState, AForeignChangeIsNoticedBeforeAnyKeyHasBeenDescribed)
{
    Program& program = start();
    xmodmap({"keycode 38 = b"});
    EXPECT_EQ(program.message(), refresh_notice);
}

TEST_F(ServerState, TheKeyOnDisplayFollowsAChange)
{
    Program& program = start();
    program.point_at(key::a);
    program.settle();
    xmodmap({"keycode 38 = eacute 0x12345", "add Mod3 = eacute"});
    EXPECT_THAT(program.info("keysym"), StartsWith("eacute  unknown_keysym_0x12345"));
    EXPECT_EQ(program.info("ascii"), "M-i (\xE9)  0xE9  233  0351");
    EXPECT_EQ(program.info("modifiers"), "Mod3 ");
}

TEST_F(ServerState, ALineLongerThanTheWindowFillsIt)
{
    xmodmap({"keycode 38 = a b c d e f g h"});
    Program& program = start();
    program.point_at(key::f1);
    const WidgetState line = program.widget("line.keysym");
    EXPECT_GT(line.label.size(), 120U);
    EXPECT_GT(desktop.on_screen(line.window, {line.width, 0}).x, program.widget("shell").width);
}

TEST_F(ServerState, ReloadingTheWholeMapLeavesItUpToDate)
{
    Program& program = start();
    program.point_at(key::a);
    run({"sh", "-c", "xmodmap -pke | sed 's/= a A a A/= z/' | xmodmap -"});
    EXPECT_EQ(program.message(), refresh_notice);
    EXPECT_THAT(program.info("ascii"), StartsWith("z "));
}

TEST_F(ServerState, KeysHeldElsewhereLightUpOnEntryAlsoOnAReplacement)
{
    Program& program = start();
    for (int keyboard = 0; keyboard < 2; ++keyboard) {
        desktop.move_to({1300, 900});
        desktop.press_key(key::q);
        program.point_at(key::a);
        EXPECT_TRUE(program.is_lit(key::q));
        desktop.move_to({1300, 900});
        desktop.release_key(key::q);
        program.point_at(key::a);
        EXPECT_FALSE(program.is_lit(key::q));
        program.select_keyboard(*find_keyboard("L104"));
    }
}

TEST_F(ServerState, BothKeysOfAKeycodeGoDarkTogether)
{
    Program& program = start({"-kbd", "GW2K"});
    const auto second_f1 = [&] { return desktop.pixels_of(program.key(key::f1, 1).window); };
    const auto dark = second_f1();
    desktop.press_key(key::f1);
    program.point_at(key::a);
    EXPECT_NE(second_f1(), dark);
    desktop.release_key(key::f1);
    EXPECT_EQ(second_f1(), dark);
}

} // namespace
} // namespace tecladix::test
