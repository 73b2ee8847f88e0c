/*
 * Checks without an X server how keysym lists are compared and how a keymap snapshot becomes the
 * text of an xmodmap file. keysyms turns a line of names into a list, and edited_keymap builds a
 * small keyboard whose defaults, present keysyms and modifiers differ in chosen ways. The text
 * tests use that keyboard as it is or change a copy to bring about one special case, so a change
 * to it alters several expected texts.
 */
#include <gmock/gmock.h>

#include "edit/keysym_lists.h"
#include "edit/xmodmap_text.h"
#include "support/version.h"

#include <sstream>

namespace tecladix {
namespace {

// XStringToKeysym gives NoSymbol for a name it does not know. The tables rely on this to write
// NoSymbol as "-", but a misspelt name turns into NoSymbol just as quietly. Names such as
// "0x12345" are read as numbers.
Keysyms keysyms(const std::string& names)
{
    Keysyms list;
    std::istringstream words(names);
    for (std::string name; words >> name;)
        list.push_back(XStringToKeysym(name.c_str()));
    return list;
}

TEST(KeysymLists, AreComparedByWhatTheyMean)
{
    // A lone letter stands for its small and capital forms, and a server may repeat the first
    // group. So "A" matches "a A a A", while "a A b B" has a different second group and does not
    // match. Trailing NoSymbols make no difference: an empty list matches "- - -".
    const struct {
        const char *defaults, *on_server;
        bool same;
    } cases[] = {
        {"A", "a A a A", true},
        {"A", "A", true},
        {"G", "g G g G g G g G", true},
        {"Escape", "Escape - Escape - Escape Escape", true},
        {"F1", "F1 - F1 - - - - - - - F1", true},
        {"Q - at", "q Q at", true},
        {"a b c", "a b c C", true},
        {"1 2 3 4 5", "1 2 3 4 5", true},
        {"", "- - -", true},
        {"1 exclam", "1 - 1", false},
        {"1 exclam", "1", false},
        {"A", "", false},
        {"A", "a a a a", false},
        {"A", "A a A a", false},
        {"A", "a A b B", false},
        {"A", "a A a A ae AE", false},
        {"A", "a A a A A a", false},
        {"Q - at", "q Q q Q", false},
        {"1 2 3 4 5", "1 2 3 4", false},
        {"", "- - - - F1", false},
    };
    // The table has the defaults first, but means_the_same takes the server's list first.
    for (const auto& [defaults, on_server, same] : cases)
        EXPECT_EQ(means_the_same(keysyms(on_server), keysyms(defaults)), same)
            << defaults << " as " << on_server;
}

TEST(KeysymLists, GetANoSymbolOnlyWhereAServerWouldDropTheirLastKeysym)
{
    // In "a A a A dollar" both whole pairs are alike and dollar is half of a third, so a NoSymbol
    // makes the list six long. In "a A b B dollar" the pairs differ, and the list stays at five.
    const std::pair<const char*, bool> cases[] = {
        {"a A a A dollar", true}, {"a A - - dollar", false}, {"1 2 1 2 1", true},
        {"1 2 1 2 1 2 3", true},  {"a A b B dollar", false}, {"1 2 1 2 3 4 3", false},
        {"1 - 1 - 1", false},     {"1 2 1", false},          {"1 2 1 2 3 4", false}};
    for (const auto& [names, padded] : cases)
        EXPECT_EQ(with_last_group_whole(keysyms(names)),
                  keysyms(names + std::string(padded ? " -" : "")));
}

KeymapSnapshot edited_keymap()
{
    KeymapSnapshot keymap;
    // These are the defaults: keycode, label, keysyms and modifiers. Key 0xF0 has no present
    // keysyms below, which makes it NoSymbol in the full file but does not count as a change.
    keymap.keys = {{0x09, "Esc", keysyms("Escape"), 0},
                   {0x26, "A", keysyms("A"), 0},
                   {0x32, "Shift", keysyms("Shift_L"), ShiftMask},
                   {0x42, "Caps Lock", keysyms("Caps_Lock"), LockMask},
                   {0xF0, "Beyond", keysyms("F1"), 0}};
    // 0xFA and 0xFB are not among the drawn keys above, so they get no "keycode" line, yet their
    // modifiers are still written. Shift keeps its keysym and loses its modifier, since nothing
    // below puts 0x32 on one.
    keymap.keysyms = {
        {0x09, keysyms("Escape - Escape -")}, {0x26, keysyms("1 2 3 4 5 6 7 8 0x12345")},
        {0x32, keysyms("Shift_L")},           {0x42, keysyms("Control_L Meta_L")},
        {0xFA, keysyms("- Alt_L")},           {0xFB, keysyms("Alt_R")}};
    keymap.modifiers.insert(0x42, ControlMask);
    keymap.modifiers.insert(0xFA, Mod1Mask);
    keymap.modifiers.insert(0xFB, Mod1Mask);
    return keymap;
}

// Columns are 16 wide: a name shorter than eight characters is followed by two tabs, a longer one
// by a single tab, and the last by none.
const std::string changed_a = "keycode 0x26 =\t1\t\t2\t\t3\t\t4\t\t5\t\t6\t\t7\t\t8\t\t0x12345\n";
const std::string add_lines = "add    Control = Control_L\n"
                              "add    Mod1    = Alt_L Alt_R\n";

TEST(XmodmapText, AllKeys)
{
    // The "keycode" lines precede the "add" lines because "add" finds keys by their new keysyms.
    // All eight modifiers are cleared, even those that get no key afterwards.
    EXPECT_EQ(xmodmap_all_keys(edited_keymap()),
              "! This file makes the following changes:\n!\n"
              "! The \"A\" key generates 1, 2, 3, 4, 5, 6, 7, 8, and 0x12345\n"
              "! The \"Shift\" key generates Shift_L, and has no modifiers\n"
              "! The \"Caps Lock\" key generates Control_L and Meta_L, and the Control modifier\n"
              "\n"
              "keycode 0x09 =\tEscape\t\tNoSymbol\tEscape\n" +
                  changed_a +
                  "keycode 0x32 =\tShift_L\n"
                  "keycode 0x42 =\tControl_L\tMeta_L\n"
                  "keycode 0xF0 =\tNoSymbol\n"
                  "\n"
                  "clear Shift\nclear Lock\nclear Control\nclear Mod1\n"
                  "clear Mod2\nclear Mod3\nclear Mod4\nclear Mod5\n"
                  "\n" +
                  add_lines);
}

TEST(XmodmapText, ChangedKeys)
{
    // "remove" names the default keysyms and "add" the new ones: key 0x42 leaves Lock as Caps_Lock
    // and joins Control as Control_L. Shift has no "keycode" line, as only its modifier changed.
    EXPECT_EQ(xmodmap_changed_keys(edited_keymap()),
              "! This file presupposes that the keyboard is in the default state, and\n"
              "! may malfunction if it is not.\n!\n"
              "remove Shift   = Shift_L\n"
              "remove Lock    = Caps_Lock\n"
              "\n" +
                  changed_a + "keycode 0x42 =\tControl_L\tMeta_L\n\n" + add_lines);
    EXPECT_EQ(xmodmap_changed_keys({}), "\n");
}

TEST(XmodmapText, OnlyTheKeysThatNeedOneGetAStandInAndADrawnOneIfThatWillDo)
{
    KeymapSnapshot keymap = edited_keymap();
    keymap.keysyms[0xFA] = keysyms("- Meta_L"); // which Caps Lock has too
    keymap.keysyms[0xFB] = {};
    keymap.keysyms[0xFC] = keysyms("Meta_L"); // harmless: it is on no modifier and not drawn
    EXPECT_THAT(xmodmap_all_keys(keymap),
                testing::EndsWith(
                    "clear Mod5\n\n"
                    "! \"add\" finds keys by keysym, so these have one of their own meanwhile.\n"
                    "keycode 0x42 =\t0x1FFF0042\n"
                    "keycode 0xFB =\t0x1FFF00FB\n"
                    "add    Control = 0x1FFF0042\n"
                    "add    Mod1    = Meta_L 0x1FFF00FB\n"
                    "keycode 0x42 =\tControl_L\tMeta_L\n"
                    "keycode 0xFB =\tNoSymbol\n"));
}

TEST(XmodmapText, AKeyOnTwoModifiersIsDescribedButNoModifierLineIsWritten)
{
    KeymapSnapshot keymap = edited_keymap();
    keymap.modifiers.insert(0x42, Mod1Mask);
    EXPECT_THAT(xmodmap_all_keys(keymap), testing::HasSubstr("and the Control/Mod1 modifiers\n"));
    // Both kinds of file are tried, because one would use "clear" and the other "remove".
    for (const std::string& text : {xmodmap_all_keys(keymap), xmodmap_changed_keys(keymap)})
        EXPECT_THAT(text, testing::Not(testing::ContainsRegex("\n(clear|add|remove) ")));
}

TEST(XmodmapText, Header)
{
    // Forty characters are the most that stay on the first line; with one more the name moves to a
    // line of its own. An empty user leaves out the "by" part.
    const std::string forty(40, 'k');
    EXPECT_EQ(xmodmap_header({forty, "Today", "ann"}),
              "!\n! This is an `xmodmap' input file for " + forty + " keyboards.\n" +
                  "! Automatically generated on Today by ann with\n! " + short_version() + ".\n! " +
                  web_page + "\n!\n");
    EXPECT_THAT(xmodmap_header({forty + "k", "Today", {}}),
                testing::HasSubstr("file for \n!   " + forty +
                                   "k keyboards.\n! Automatically generated on Today with\n"));
}

} // namespace
} // namespace tecladix
