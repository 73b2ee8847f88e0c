/*
 * Runs the program with various options and resources and checks what it shows, prints and
 * returns. The windows are driven through the test desktop, while the messages for leftover
 * arguments are read from processes that end by themselves. Sizes and pixels are compared exactly,
 * so a change of the layout or the drawing shows up here.
 */
#include "harness/fixtures.h"

#include "keyboards/registry.h"
#include "support/version.h"

namespace tecladix::test {
namespace {

using StartUp = ProgramTest;

TEST_F(StartUp, ShowsTheKeyboardSaysNothingAndQuits)
{
    Program& program = start();
    EXPECT_EQ(program.title(), "Tecladix; PC 101 key #2 (Linux/XFree86; US) keyboard");
    EXPECT_EQ(program.keys().size(), 101U);
    EXPECT_EQ(program.widget("vertical.keyboard").width, 1014);
    EXPECT_EQ(program.widget("vertical.keyboard").height, 324);
    EXPECT_EQ(program.message(), "");
    EXPECT_EQ(program.info("message2"), notice_line());
    EXPECT_THAT(desktop.pixels_of(program.key(key::a).window),
                testing::Contains(BlackPixel(desktop.display(), 0)));

    program.click("buttons.quit");
    EXPECT_EQ(program.process().wait(), 0);
    // Joined, so that both streams must be empty.
    EXPECT_EQ(program.process().output() + program.process().errors(), "");
}

TEST_F(StartUp, TheKeysFollowTheWindowDownToOnePixelAndBack)
{
    Program& program = start();
    const WidgetState shell = program.widget("shell");
    const auto key_width_at = [&](int width, int height) {
        XResizeWindow(desktop.display(), shell.window, width, height);
        desktop.sync();
        return program.key(key::a).width;
    };
    // The key is 7 units wide and loses 5 pixels to its gutter and borders: scale 8 gives 51,
    // scale 1 gives 2, and scale 6, at the first size, gives 37.
    EXPECT_EQ(key_width_at(1344, 900), 7 * 8 - 5);
    EXPECT_EQ(key_width_at(1, 1), 7 - 5);
    EXPECT_EQ(key_width_at(shell.width, shell.height), 37);
}

TEST_F(StartUp, AnswersLeftOverArguments)
{
    // Help wins over the unknown word after it. The introduction goes to the output, the names to
    // the error stream, one line for each keyboard.
    Process help({PROGRAM, "-kbd", "L101", "-h", "nonsense"});
    EXPECT_EQ(help.wait(), 0);
    EXPECT_THAT(help.output(), StartsWith("\n" + short_version() + "\n\n\tUse the -keyboard"));
    EXPECT_THAT(help.output(), testing::EndsWith("\n\nRecognised keyboard names:\n\n"));
    EXPECT_EQ(lines_of(help.errors()).size(), keyboard_registry.size());
    // After four blanks, a name of two letters needs two tabs to reach column 16, one of four
    // letters only one.
    EXPECT_THAT(help.errors(), HasSubstr("\n    TT\t\t- Atari TT (US)\n    GA5k\t- Concurrent"));

    // Options are matched with their case, and the valid -help after it doesn't rescue the call.
    Process unknown({PROGRAM, "-Help", "-help"});
    EXPECT_EQ(unknown.wait(), 255);
    EXPECT_THAT(unknown.errors(), StartsWith("tecladix: unknown option -Help\n\nTecladix "));

    // With a letter O for the zero. The same list follows as for help.
    Process misspelt({PROGRAM, "-keyboard", "L1O1"});
    EXPECT_EQ(misspelt.wait(), 255);
    EXPECT_EQ(misspelt.errors(), "tecladix: unknown keyboard type \"L1O1\".\nPlease specify the "
                                 "-keyboard option with one of the following names:\n\n" +
                                     help.errors());
}

TEST_F(StartUp, ATitleResourceIsLeftAlone)
{
    Program& program = start({"-kbd", "L101", "-title", "Mine"});
    program.select_keyboard(*find_keyboard("Amiga"));
    EXPECT_EQ(program.title(), "Mine");
}

TEST_F(StartUp, OneBackgroundForEverythingHighlightsWithAStipple)
{
    Program& program = start({"-kbd", "L101", "-bg", "blue", "-fg", "yellow", "-gw", "0"});
    const WidgetState a = program.key(key::a);
    // Without a gutter only the borders go: 7 * 6 - 2.
    EXPECT_EQ(a.width, 40);
    EXPECT_EQ(desktop.pixels_of(a.window)[0], 0x0000FFU);
    desktop.move_to(program.centre(a));
    desktop.press_button();
    program.settle();
    const auto pixels = desktop.pixels_of(a.window);
    // While the button is down, pixels of the two colours alternate.
    EXPECT_THAT(std::vector(pixels.begin(), pixels.begin() + 3),
                ElementsAre(0xFFFF00, 0x0000FF, 0xFFFF00));
}

TEST_F(StartUp, OutlandishOptionsAreSurvived)
{
    std::string dotted;
    while (dotted.size() < 5000)
        dotted += "a.";
    for (const Strings& options : std::vector<Strings>{{"-gw", "2000000000"},
                                                       {"-gw", "-2000000000"},
                                                       {"-fn", "cursor"},
                                                       {"-fn", "no-such-font"},
                                                       {"-geometry", "1x1"},
                                                       {"-name", dotted}}) {
        Strings all = {"-kbd", "L101TH"};
        all.insert(all.end(), options.begin(), options.end());
        Program& program = start(all);
        desktop.click({100, 300});
        EXPECT_EQ(program.keys().size(), 101U) << options[0];
    }
}

// Needs a server with no other font path, so it makes its own desktop in place of the fixture's.
TEST(WithoutFonts, TheServersOwnFontDoes)
{
    const Desktop desktop({"-fp", "built-ins"});
    Program program(desktop, {"-kbd", "L101"});
    program.choose_from_menu(key::a, "editKeysyms");
    program.choose_from_list("keysyms", "b");
    program.click("ok");
    EXPECT_EQ(program.message(), "Modified.");
    EXPECT_EQ(program.finish(), 0) << program.process().errors();
}

TEST_F(StartUp, AResourceFileWithoutLabelsLeavesEverythingUsable)
{
    // The file must be there before the program starts. It sets no labels, so widgets show their
    // own names.
    write_file(desktop.home().path() / application_class, "*background: white\n");
    Program& program = start({});
    program.click("ok");
    EXPECT_EQ(program.label("buttons.write"), "write");
    program.choose_from_menu(key::a, "editKeysyms");
    program.click("ok");
    EXPECT_EQ(program.message(), "Modified.");

    program.click("buttons.write");
    EXPECT_EQ(program.label("paned.label"), "label");
    program.click("full");
    EXPECT_EQ(program.label("paned.label"), "ERROR: RESOURCES ARE NOT INSTALLED CORRECTLY");
}

TEST_F(StartUp, DialogsAreCentredOrElseAlignedAndFollowTheServer)
{
    Program& program = start({"-kbd", "L101", "-geometry", "900x120+50+40"});
    program.click("buttons.restore");
    const WidgetState dialog = program.widget("restoreQuery");
    // One pixel up and left of the window is the corner of its border.
    const Point corner = desktop.on_screen(dialog.window, {-1, -1});
    // At 900 wide the window has room for the dialog, which is centred; at 120 high it has not, so
    // the top edges align at 40.
    EXPECT_EQ(corner.x, 50 + (900 - dialog.width) / 2);
    EXPECT_EQ(corner.y, 40);
    EXPECT_EQ(desktop.title_of(dialog.window), "Question");

    xmodmap({"keycode 38 = b"});
    EXPECT_THAT(program.message(), StartsWith("MappingNotify"));
}

} // namespace
} // namespace tecladix::test
