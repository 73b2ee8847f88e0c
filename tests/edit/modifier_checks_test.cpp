/*
 * Puts one edited key, with varying keysyms and modifiers, before find_modifier_warning beside a
 * fixed set of four modifier keys, and compares the answer with a line of text. in_words makes
 * that line from the optional warning, so one table covers the choice of dialog, the order of its
 * arguments and the absence of a warning.
 */
#include <gtest/gtest.h>

#include "edit/modifier_checks.h"

#include <X11/keysym.h>

namespace tecladix {
namespace {

std::string in_words(const std::optional<ModifierWarning>& warning)
{
    if (!warning)
        return "";
    std::string words = warning->dialog;
    for (const DialogArgument& argument : warning->arguments)
        words += ' ' + (argument.index() == 0 ? std::get<0>(argument)
                                              : std::to_string(std::get<1>(argument)));
    return words;
}

TEST(ModifierChecks, TheFirstBrokenConventionDecides)
{
    constexpr KeyCode edited = 38;
    // The first entry has the edited key's own keycode and must not count against it: Hyper_L on
    // Mod1 passes although this entry has XK_a there.
    const ModifierKey others[] = {
        {Mod1MapIndex, edited, "A", {XK_a}},
        {Mod2MapIndex, 113, "Alt", {XK_Meta_R}},
        {Mod4MapIndex, 116, "Win", {XK_Super_R, XK_Hyper_R}},
        {Mod5MapIndex, 203, "???", {NoSymbol, NoSymbol, XK_Mode_switch}},
    };
    // Some cases break two rules and so fix the order of the checks: Shift_Lock on Lock and Mod1
    // is told about Lock, not about having two modifiers. A conflict gives the N of ModN, so Mod4
    // reads as 4 although Mod4MapIndex is 6.
    const struct {
        Keysyms keysyms;
        unsigned mask;
        const char* warning;
    } cases[] = {
        {{XK_a}, 0, ""},
        {{}, 0, ""},
        {{XK_a, NoSymbol, XK_Shift_R}, ShiftMask, "keysymConflictWarning a Shift_R"},
        {{XK_Shift_L, XK_Control_L, XK_a}, 0, "keysymConflictWarning Shift_L Control_L"},
        {{XK_Caps_Lock, XK_Shift_Lock}, LockMask, "keysymConflictWarning Caps_Lock Shift_Lock"},
        {{XK_Alt_L},
         ShiftMask | ControlMask,
         "badModifiersWarning Control Control_L Control_R Control"},
        {{XK_a}, LockMask, "badModifiersWarning Lock Caps_Lock Shift_Lock Lock"},
        {{XK_Shift_Lock}, LockMask, ""},
        {{XK_Shift_Lock}, LockMask | Mod1Mask, "badModifiersWarning2 Shift_Lock Lock Shift_Lock"},
        {{XK_Control_R}, Mod5Mask, "badModifiersWarning2 Control_R Control Control"},
        {{XK_Meta_L}, Mod1Mask | Mod2Mask, "multipleModifiersWarning"},
        {{XK_Control_L, XK_Control_R}, 0, "noModifiersWarning Control_R"},
        {{XK_Super_L}, Mod4Mask, ""},
        {{XK_Hyper_L}, Mod1Mask, ""},
        {{XK_Meta_L}, Mod4Mask, "modifiersConflictWarning Meta_L 4 116 Win Super_R"},
        {{XK_b}, Mod5Mask, "modifiersConflictWarning b 5 203 ??? Mode_switch"},
        {{XK_Meta_L}, Mod1Mask, "modifiersConflictWarning2 Meta_L 1 113 Alt Meta_R 2"},
    };
    for (const auto& [keysyms, mask, warning] : cases)
        EXPECT_EQ(in_words(find_modifier_warning({edited, keysyms, mask}, others)), warning);
}

} // namespace
} // namespace tecladix
