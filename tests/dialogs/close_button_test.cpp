/*
 * Asks windows to close and checks that the main one ends the program, while a dialog is given up
 * without any effect.
 */
#include "harness/fixtures.h"

namespace tecladix::test {
namespace {

class CloseButton : public ProgramTest {
protected:
    void close(const std::string& shell) { desktop.close(program.widget(shell).window); }

    // Started without a keyboard, so the selection dialog is open from the beginning.
    Program& program = start({});
};

TEST_F(CloseButton, OfTheMainWindowIsQuitEvenBehindADialog)
{
    close("shell");
    EXPECT_EQ(program.process().wait(), 0);
}

TEST_F(CloseButton, OfADialogChangesNothingAndGivesTheMainWindowBack)
{
    const std::string before = whole_keymap();
    program.choose_from_list("vendorsList", "Toshiba");
    close("selectKbd");
    EXPECT_STREQ(program.keyboard().short_name, "L101");

    for (const std::string question : {"restore", "write"}) {
        program.click("buttons." + question);
        close(question + "Query");
        EXPECT_FALSE(program.shows(question + "Query"));
        EXPECT_EQ(program.message(), "Aborted.");
    }
    EXPECT_EQ(whole_keymap(), before);
    EXPECT_THAT(desktop.home().names(), IsEmpty());
}

TEST_F(CloseButton, OfADialogThatWaitsUnderAnotherOrHasGoneDoesNothing)
{
    close("selectKbd");
    program.choose_from_menu(key::shift, "editKeysyms");
    // Kept for the last step, which closes this window after its dialog has gone.
    const Window editor = program.widget("editKey").window;
    program.click("modShift");
    program.click("ok");
    // The warning is on top, so this changes nothing; the next line closes only the warning.
    close("editKey");
    close("noModifiersWarning");
    EXPECT_FALSE(program.widget("modShift").set) << "the edit is still pending";

    close("editKey");
    EXPECT_EQ(program.message(), "Aborted.");
    EXPECT_EQ(desktop.modifiers(key::shift), ShiftMask);

    program.choose_from_menu(key::a, "editKeysyms");
    program.click("ok");
    // The edit has been accepted already, so the message must stay.
    desktop.close(editor);
    EXPECT_EQ(program.message(), "Modified.");
}

} // namespace
} // namespace tecladix::test
