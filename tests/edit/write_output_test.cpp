#include "harness/fixtures.h"

#include "keyboards/registry.h"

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
        const bool wrote = program.shows("wroteFileMessage");
        if (wrote)
            program.click("ok");
        return wrote;
    }

    static void restore_default_map(Program& program)
    {
        program.click("buttons.restore");
        program.click("yes");
        program.settle();
    }

    Strings keycode_lines()
    {
        Strings lines = lines_of(read_file(path));
        std::erase_if(lines, [](const std::string& line) { return !line.starts_with("keycode"); });
        return lines;
    }

    const std::string name = ".xmodmap-" + lines_of(run({"uname", "-n"})).at(0);
    const std::string path = desktop.home().path() / name;
};

TEST_F(WriteOutput, AllKeysOfAnUntouchedServerLoadsAgain)
{
    for (const char* layout : {"us", "de", "fr", "us,ru"}) {
        run({"setxkbmap", layout});
        const std::string q = desktop.keysyms(key::q);
        ASSERT_TRUE(write(start(), "full"));
        EXPECT_EQ(keycode_lines().size(), 101U);

        xmodmap({"keycode 24 = x", "clear Shift"});
        run({"xmodmap", path});
        EXPECT_THAT(desktop.keysyms(key::q), StartsWith(q)) << layout;
        EXPECT_EQ(desktop.modifiers(key::shift), ShiftMask);
    }
}

TEST_F(WriteOutput, ChangedKeysBringsAnExchangeBack)
{
    Program& program = start();
    restore_default_map(program);
    ASSERT_TRUE(write(program, "partial"));
    EXPECT_THAT(keycode_lines(), IsEmpty());

    program.choose_from_menu(key::caps_lock, "swapKey");
    program.click_key(key::control);
    ASSERT_TRUE(write(program, "partial"));
    EXPECT_THAT(keycode_lines(), ElementsAre(StartsWith("keycode 0x42 =\tControl_L"),
                                             StartsWith("keycode 0x25 =\tCaps_Lock")));

    const std::string exchanged = whole_keymap();
    restore_default_map(program);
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

    restore_default_map(program);
    run({"xmodmap", path});
    EXPECT_EQ(desktop.modifiers(left_symbol), 0U);
    EXPECT_EQ(desktop.modifiers(right_symbol), Mod4Mask);
}

TEST_F(WriteOutput, EveryKeyboardsDefaultMapReadsBackAsUnchanged)
{
    for (const KeyboardEntry& entry : keyboard_registry) {
        SCOPED_TRACE(entry.short_name);
        // Its own server would not have this one's modifier keysyms on further keycodes.
        Keysyms nothing(248, NoSymbol);
        XChangeKeyboardMapping(desktop.display(), 8, 1, nothing.data(), 248);
        desktop.sync();
        Program& program = start({"-kbd", entry.short_name});
        restore_default_map(program);
        ASSERT_TRUE(write(program, "full"));
        EXPECT_THAT(lines_of(read_file(path)), Not(testing::Contains(StartsWith("! The \""))));
        EXPECT_EQ(Process({"xmodmap", path}, {"XKEYSYMDB"}).wait(), 0);
    }
}

TEST_F(WriteOutput, AnOldFileIsKeptUnlessTheUserAgreesAndThenAsABackup)
{
    write_file(path, "old");
    Program& program = start();
    program.click("buttons.write");
    program.click("abort");
    EXPECT_EQ(program.message(), "Aborted.");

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
    const rlimit small_files{1000, RLIM_INFINITY};
    ASSERT_EQ(prlimit(program.process().pid(), RLIMIT_FSIZE, &small_files, nullptr), 0);
    EXPECT_FALSE(write(program, "full"));
    EXPECT_EQ(program.message(), "Couldn't write " + path + ": File too large");
    EXPECT_EQ(read_file(path), "old");
    EXPECT_THAT(desktop.home().names(), ElementsAre(name));
}

TEST_F(WriteOutput, AHomeThatCannotBeWrittenIsReported)
{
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
