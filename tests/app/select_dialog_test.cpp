/*
 * Checks how the registry is grouped into vendors, models and layouts, and how the selection
 * dialog uses the three lists. The dialog tests start the real program, act on it as a user would
 * and read back its labels, highlighted entries and keymap. What they compare as a selection is
 * one text made of the highlighted vendor, model and layout.
 */
#include "harness/fixtures.h"

#include "app/choice_lists.h"
#include "keyboards/registry.h"
#include "support/text.h"

namespace tecladix::test {
namespace {

TEST(ChoiceLists, GroupTheRegistryIntoVendorsModelsAndLayouts)
{
    const auto vendors = build_keyboard_choice_lists(keyboard_registry);
    std::size_t models = 0;
    for (const KeyboardVendor& vendor : vendors)
        models += vendor.models.size();
    EXPECT_EQ(vendors.size(), 28U);
    EXPECT_EQ(models, 75U);
    EXPECT_EQ(vendors[1].models[0].model_name, "Extended II ");
    EXPECT_THAT(vendors[1].models[0].layouts, ElementsAre("MacX; US", "MkLinux; German"));
}

class SelectDialog : public ProgramTest {
protected:
    static std::string selection(Program& program)
    {
        return program.highlighted("vendorsList") + "|" + program.highlighted("keyboardsList") +
               "|" + program.highlighted("keymapsList");
    }
};

TEST_F(SelectDialog, ExplainsAGuessOnceAndAbortChangesNothing)
{
    Program& program = start({});
    EXPECT_EQ(
        program.label("label2"),
        format("\nA keyboard type was not specified, and the vendor ID string,\n \"%s\"\n is "
               "not recognised.  We will guess that you are using a keyboard of\n type \"L101\".",
               ServerVendor(desktop.display())));
    program.choose_from_list("vendorsList", "Toshiba");
    program.click("abort");
    EXPECT_STREQ(program.keyboard().short_name, "L101");

    program.click("buttons.keyboard");
    // The explanation belongs to the start without -kbd; the dialog opened by the button has none.
    EXPECT_EQ(program.label("label2"), "");
    EXPECT_EQ(selection(program), "PC|101 key #2 |Linux/XFree86; US");
}

TEST_F(SelectDialog, AnotherVendorsModelOfTheSameNameIsPreselected)
{
    Program& program = start({"-kbd", "TEK401SF"});
    program.click("buttons.keyboard");
    EXPECT_EQ(selection(program), "Tektronix|LK401 |Swedish TTY");
    const auto icon = desktop.pixels_of(program.widget("kbd_icon").window);

    // Digital has an LK401 as well, so the model stays and the layout falls to one that Digital
    // offers.
    program.choose_from_list("vendorsList", "Digital");
    EXPECT_EQ(selection(program), "Digital|LK401 |US");
    program.choose_from_list("vendorsList", "Amiga");
    EXPECT_NE(desktop.pixels_of(program.widget("kbd_icon").window), icon);
}

TEST_F(SelectDialog, TypingTheMenuAndTheButtonsActOnEachKeyboardInTurn)
{
    // With the focus on the other client, the clicked keys are sent there and can be read back.
    const OtherClient other;
    desktop.focus(other.window());
    Program& program = start();
    for (const KeyboardEntry& entry : keyboard_registry) {
        SCOPED_TRACE(entry.short_name);
        program.select_keyboard(entry);
        // Addresses are compared, so it must be this very entry of the registry.
        ASSERT_EQ(&program.keyboard(), &entry);
        ASSERT_EQ(program.keys().size(), entry.codes.size());

        program.click("buttons.restore");
        program.click("yes");
        ASSERT_EQ(program.message(), "Keyboard restored to default state.");
        // Each keymap must have a keycode whose first keysym is a space, or there would be nothing
        // to dereference.
        const KeyCode space =
            std::ranges::find(entry.keymap, ' ', [](const auto& e) { return e.syms[0]; })->keycode;
        EXPECT_THAT(desktop.keysyms(space), StartsWith("space"));

        program.click_key(space);
        program.choose_from_menu(space, "disableKey");
        // Just one press and one release: choosing from the menu sends nothing.
        EXPECT_EQ(other.received(), format("+%d -%d", space, space));
        EXPECT_EQ(desktop.keysyms(space), "");

        program.click("buttons.keyboard");
        // The model ends in its layout in parentheses.
        EXPECT_THAT(entry.model, testing::EndsWith("(" + program.highlighted("keymapsList") + ")"));
    }
    EXPECT_EQ(program.process().errors(), "");
}

} // namespace
} // namespace tecladix::test
