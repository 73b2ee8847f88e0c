/*
 * Has the running program write its xmodmap file by way of its buttons, and judges the file mostly
 * by what the keys do once xmodmap has loaded it. write goes through the dialogs, and
 * expect_back_at_next_login compares the keys here with those on a second, fresh server. A new
 * Desktop takes DISPLAY and HOME for itself, so whatever a test starts afterwards reaches that one
 * until take_over is called on the first. The later tests put an old file in the way, or make
 * writing fail, and look at what is left in the home directory.
 */
#include "harness/fixtures.h"

#include "keyboards/registry.h"

#include <algorithm>

#include <sys/resource.h>

namespace tecladix::test {
namespace {

class WriteOutput : public ProgramTest {
protected:
    // Answers the questions that come; returns whether the program claims to have written.
    static bool write(Program& program, const char* scope)
    {
        program.click("buttons.write");
        program.click(scope);
        if (program.shows("overwriteQuery"))
            program.click("ok");
        // When the message is missing nothing more is clicked, so that the caller can still read
        // the complaint the program shows instead.
        const bool wrote = program.shows("wroteFileMessage");
        if (wrote)
            program.click("ok");
        return wrote;
    }

    // A "partial" file presupposes the default state, so this has to come before such a file is
    // loaded.
    static void restore_default_map(Program& program)
    {
        program.click("buttons.restore");
        program.click("yes");
        program.settle();
    }

    // Saves the keymap and loads it on a fresh server, where every key must behave as it does here.
    void expect_back_at_next_login(Program& program, const std::string& layouts, const char* scope)
    {
        // A failed ASSERT leaves this helper but not the test that called it. At this point no
        // second Desktop exists yet, so the test goes on with its own server.
        ASSERT_TRUE(write(program, scope));
        const KeyboardEntry& entry = program.keyboard();
        // One group more than there are commas: "us,ru,de" has two commas and three groups.
        const int groups = 1 + std::ranges::count(layouts, ',');
        const Strings saved = desktop.behaviour(entry.codes, groups);

        // From here on, setxkbmap, the other program and xmodmap work on the new server. path was
        // fixed from the first home, so it still names the file just written.
        const Desktop next_login;
        run({"setxkbmap", layouts});
        // The std::string makes this a comparison of text; two const char pointers would be
        // compared by address. The block destroys the other program before xmodmap loads the file.
        if (scope == std::string("partial")) {
            Program other(next_login, {"-kbd", entry.short_name});
            restore_default_map(other);
        }
        EXPECT_EQ(Process({"xmodmap", path}, {"XKEYSYMDB"}).wait(), 0) << read_file(path);
        EXPECT_THAT(next_login.behaviour(entry.codes, groups), testing::ElementsAreArray(saved));
        // A Desktop does not put the environment back when it goes, so without this the next
        // program would look for the server that ends with next_login.
        desktop.take_over();
    }

    Strings keycode_lines()
    {
        Strings lines = lines_of(read_file(path));
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("keycode"); });
        return lines;
    }

    const std::string name = ".xmodmap-" + lines_of(run({"uname", "-n"})).at(0);
    // Has to be declared after name, which it uses. Both are set after desktop, which belongs to
    // the base class.
    const std::string path = desktop.home().path() / name;
};

TEST_F(WriteOutput, AllKeysBringsExchangesBackUnderAnyLayout)
{
    // Only where right Alt has the keysym of Mod5 and is not on it are further lines needed.
    const std::pair<std::string, std::size_t> cases[] = {
        {"us", 101}, {"us,ru", 101}, {"fr", 103}, {"de", 103}, {"us,de", 103}, {"us,ru,de", 103}};
    for (const auto& [layouts, line_count] : cases) {
        SCOPED_TRACE(layouts);
        run({"setxkbmap", layouts});
        Program& program = start();
        expect_back_at_next_login(program, layouts, "full");
        EXPECT_EQ(keycode_lines().size(), line_count);

        // The second file of each round replaces the first, so write also has to agree to
        // overwriting.
        program.choose_from_menu(key::caps_lock, "swapKey");
        program.click_key(key::control);
        expect_back_at_next_login(program, layouts, "full");
    }
}

TEST_F(WriteOutput, AKeyComesBackOnItsOwnModifierWhoeverSharesItsKeysym)
{
    for (const char* keysym : {"Hyper_L", "Control_L", "NoSymbol"}) {
        SCOPED_TRACE(keysym);
        // Key 66 goes on Mod3 while it is F35 and gets the keysym under test afterwards. "add"
        // finds keys by keysym, so "add Mod3 = Control_L" would take the left Control key along,
        // and NoSymbol could not be looked up at all.
        xmodmap({"keycode 66 = F35", "clear Lock", "clear Mod3", "add Mod3 = F35",
                 std::string("keycode 66 = ") + keysym});
        for (const char* scope : {"full", "partial"})
            expect_back_at_next_login(start(), "us", scope);
    }
}

TEST_F(WriteOutput, AFifthKeysymComesBack)
{
    // The closing NoSymbol makes the last group whole; without it a server would drop the dollar.
    // The expected text below lacks it because Desktop::keysyms leaves out trailing NoSymbols.
    xmodmap({"keycode 38 = a A a A dollar NoSymbol"});
    ASSERT_TRUE(write(start(), "full"));
    const Desktop next_login;
    run({"xmodmap", path});
    EXPECT_EQ(next_login.keysyms(key::a), "a A a A dollar");
}

TEST_F(WriteOutput, AModifierMapThatTheServerWouldRefuseIsLeftOutAndSaidToBe)
{
    run({"setxkbmap", "de(neo)"});
    Program& program = start();
    program.choose_from_menu(key::a, "disableKey");
    // The keys can still match without a saved modifier map, because the fresh server is given the
    // same layout before it loads the file.
    expect_back_at_next_login(program, "de(neo)", "full");
    EXPECT_EQ(program.message(), "The modifier map is not saved: it has a key on two modifiers.");
}

TEST_F(WriteOutput, ChangedKeysDoesNotAddAKeyToARowThatItIsIn)
{
    Program& program = start();
    restore_default_map(program);
    program.choose_from_menu(key::right_shift, "cloneKey");
    program.click_key(key::caps_lock);
    program.choose_from_menu(key::shift, "disableKey");
    expect_back_at_next_login(program, "us", "partial");
}

TEST_F(WriteOutput, ChangedKeysBringsAnExchangeBack)
{
    Program& program = start();
    restore_default_map(program);
    ASSERT_TRUE(write(program, "partial"));
    // With nothing changed since the default map, the file has no key to set, so the two lines
    // expected further down come from the exchange alone.
    EXPECT_THAT(keycode_lines(), IsEmpty());

    program.choose_from_menu(key::caps_lock, "swapKey");
    program.click_key(key::control);
    ASSERT_TRUE(write(program, "partial"));
    EXPECT_THAT(keycode_lines(), ElementsAre(StartsWith("keycode 0x42 =\tControl_L"),
                                             StartsWith("keycode 0x25 =\tCaps_Lock")));

    const std::string exchanged = whole_keymap();
    restore_default_map(program);
    // Shows that the exchange is really gone. Otherwise the last comparison would hold even if
    // loading the file did nothing.
    ASSERT_NE(whole_keymap(), exchanged);
    run({"xmodmap", path});
    EXPECT_EQ(whole_keymap(), exchanged);
}

TEST_F(WriteOutput, RemovingOneOfTwoKeysWithTheSameKeysymKeepsTheOther)
{
    constexpr KeyCode left_symbol = 0x6E;
    constexpr KeyCode right_symbol = 0x7C;
    Program& program = start({"-kbd", "Explorer"});
    restore_default_map(program);
    program.choose_from_menu(left_symbol, "disableKey");
    ASSERT_TRUE(write(program, "partial"));

    // Puts the left key back on its modifier, so that the file has something to take off.
    // xmodmap's "remove" takes off all keys with the keysym, so the right key, which shares it, is
    // the one at risk.
    restore_default_map(program);
    run({"xmodmap", path});
    EXPECT_EQ(desktop.modifiers(left_symbol), 0U);
    EXPECT_EQ(desktop.modifiers(right_symbol), Mod4Mask);
}

TEST_F(WriteOutput, EveryKeyboardsDefaultMapReadsAsUnchangedAndComesBack)
{
    for (const KeyboardEntry& entry : keyboard_registry) {
        SCOPED_TRACE(entry.short_name);
        run({"setxkbmap", "us"});
        Program& program = start({"-kbd", entry.short_name});
        restore_default_map(program);
        ASSERT_TRUE(write(program, "full"));
        // Lines of this form describe changed keys at the top of the file; having none means that
        // the defaults were recognised as they came back from the server.
        EXPECT_THAT(lines_of(read_file(path)), Not(testing::Contains(StartsWith("! The \""))));

        const Strings saved = desktop.behaviour(entry.codes, 1);
        // Wipes out the keyboard's own map, so that what matches afterwards was brought back by
        // the file, on the same server.
        run({"setxkbmap", "us"});
        EXPECT_EQ(Process({"xmodmap", path}, {"XKEYSYMDB"}).wait(), 0);
        EXPECT_THAT(desktop.behaviour(entry.codes, 1), testing::ElementsAreArray(saved));
    }
}

TEST_F(WriteOutput, AnOldFileIsKeptUnlessTheUserAgreesAndThenAsABackup)
{
    write_file(path, "old");
    Program& program = start();
    program.click("buttons.write");
    program.click("abort");
    EXPECT_EQ(program.message(), "Aborted.");

    // These steps are spelled out because write would agree to the overwriting, and here the user
    // declines.
    program.click("buttons.write");
    program.click("full");
    EXPECT_EQ(program.label("paned.label"), "\nOverwrite file " + path + "?");
    program.click("cancel");
    EXPECT_FALSE(program.shows("wroteFileMessage"));
    EXPECT_EQ(read_file(path), "old");

    ASSERT_TRUE(write(program, "full"));
    EXPECT_THAT(desktop.home().names(), ElementsAre(name, name + ".BAK"));
    EXPECT_EQ(read_file(path + ".BAK"), "old");
    EXPECT_EQ(std::filesystem::status(path).permissions(),
              std::filesystem::status(path + ".BAK").permissions());
}

TEST_F(WriteOutput, AFailedBackupLeavesTheOldFile)
{
    write_file(path, "old");
    // A directory of the backup's name cannot be opened as a file for writing, so the backup fails
    // before the old file may be touched.
    std::filesystem::create_directory(path + ".BAK");
    Program& program = start();
    EXPECT_FALSE(write(program, "full"));
    EXPECT_EQ(program.message(), "Couldn't write " + path + ".BAK: Is a directory");
    EXPECT_TRUE(desktop.bell_rang());
    EXPECT_EQ(read_file(path), "old");
    EXPECT_THAT(desktop.home().names(), ElementsAre(name, name + ".BAK"));
}

TEST_F(WriteOutput, AWriteThatFailsHalfWayLeavesTheOldFile)
{
    write_file(path, "old");
    Program& program = start();
    // A full map has about a hundred "keycode" lines of more than 16 characters, so it passes 1000
    // bytes and the write breaks off part of the way. The limit is set from outside, once the
    // program has a pid, and "old" with its three bytes stays well below it.
    const rlimit small_files{1000, RLIM_INFINITY};
    ASSERT_EQ(prlimit(program.process().pid(), RLIMIT_FSIZE, &small_files, nullptr), 0);
    EXPECT_FALSE(write(program, "full"));
    EXPECT_EQ(program.message(), "Couldn't write " + path + ": File too large");
    EXPECT_EQ(read_file(path), "old");
    EXPECT_THAT(desktop.home().names(), ElementsAre(name));
}

TEST_F(WriteOutput, AHomeThatCannotBeWrittenIsReported)
{
    // An empty HOME and an absent one get the same complaint. The slash at the end of the first is
    // not doubled in the message.
    const std::pair<std::string, std::string> cases[] = {
        {"HOME=/no/such/home/", "/no/such/home/" + name + ": No such file or directory"},
        {"HOME=", "$HOME/" + name + ": HOME is not set"},
        {"HOME", "$HOME/" + name + ": HOME is not set"}};
    for (const auto& [setting, complaint] : cases) {
        Program& program = start({"-kbd", "L101"}, {setting});
        EXPECT_FALSE(write(program, "partial"));
        EXPECT_EQ(program.message(), "Couldn't write " + complaint);
        EXPECT_TRUE(desktop.bell_rang());
    }
}

} // namespace
} // namespace tecladix::test
