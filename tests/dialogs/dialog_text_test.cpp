/*
 * Checks the filling of placeholders and the names for keysyms and modifier bits.
 */
#include <gtest/gtest.h>

#include "dialogs/dialog_text.h"

namespace tecladix {

TEST(DialogText, FillsPlaceholdersAndLeavesTheRestHarmless)
{
    const std::vector<DialogArgument> arguments = {"50%s", 10};
    // An inserted "50%s" isn't filled again. Placeholders that ask for the wrong type, or come
    // after the arguments have run out, stay as they are.
    const std::pair<const char*, const char*> cases[] = {
        {"%s is 0x%02X, 100%%", "50%s is 0x0A, 100%"},
        {"[%-6s] [%3d]", "[50%s  ] [ 10]"},
        {"%n %n %n", "%n %n %n"},
        {"%d %s", "%d %s"},
        {"%s %x %s %s", "50%s a %s %s"},
        {"%*s %2$s %", "%*s %2$s %"},
    };
    for (const auto& [text, filled] : cases)
        EXPECT_EQ(fill_placeholders(text, arguments), filled);
    EXPECT_EQ(fill_placeholders("%999999999s", arguments).size(), 3999U);
}

TEST(DialogText, NamesWhatXlibCannot)
{
    EXPECT_EQ(keysym_name(0x10ABCDEF), "Unknown-KeySym-0x10ABCDEF");
    // Bits 3 to 7 are Mod1 to Mod5.
    EXPECT_STREQ(modifier_bit_name(7), "5");
    EXPECT_STREQ(modifier_bit_name(8), "???");
}

} // namespace tecladix
