/*
 * Tests how a keyboard is found by name and how one is guessed when none is given. Lookups and
 * duplicate reports are checked on the registry and on made-up rows, and guesses on vendor strings
 * and Tektronix properties passed in as plain values. Only the last two tests need an X server:
 * one reads properties back from its root window, the other follows a guess through to the end of
 * the process.
 */
#include "harness/fixtures.h"

#include "keyboards/choice.h"
#include "keyboards/registry.h"

#include <X11/Xatom.h>

#include <cstring>

namespace tecladix::test {
namespace {

TEST(Registry, EveryNameFindsItsOwnRowInAnyCase)
{
    for (const KeyboardEntry& entry : keyboard_registry) {
        // The loop variable is a copy, so it can be changed to upper case without touching the
        // registry.
        for (std::string name : {make_long_name(entry.vendor, entry.model), {entry.short_name}}) {
            std::ranges::transform(name, name.begin(), [](char c) { return std::toupper(c); });
            // Compares addresses, so a name that led to another row with the same name would fail.
            EXPECT_EQ(find_keyboard(name.c_str()), &entry) << name;
        }
    }
    // A trailing blank is not trimmed, so the lookup fails.
    EXPECT_EQ(find_keyboard("L101 "), nullptr);
}

TEST(Registry, ReportsTheFirstKindOfDuplicateForEachPair)
{
    const auto row = [](const char* name, const char* model, const char* server) {
        return KeyboardEntry{name, "Acme", model, server, nullptr, {}, {}, {}};
    };
    // The A rows agree in name, model and server, yet only the short name is reported. B and C
    // differ in short name but share the long name "Acme 2"; D and E share nothing but their
    // server.
    const KeyboardEntry rows[] = {row("A", "1", "X"),     row("A", "1", "X"),
                                  row("B", "2", nullptr), row("C", "2", nullptr),
                                  row("D", "3", "Y"),     row("E", "4", "Y")};
    EXPECT_EQ(errors_of([&] { check_registry_duplicates(rows); }),
              "tecladix: DATA ERROR: duplicate short names in all-kbds for \"A\"\n"
              "tecladix: DATA ERROR: duplicate long names in all-kbds for \"Acme 2\"\n"
              "tecladix: DATA ERROR: duplicate server ids in all-kbds for \"Y\"\n");
}

TEST(Guess, GoesByTheBeginningOfTheVendorString)
{
    // "macx" differs from "MacX" only in case, and "Tektronix, In" stops short of the full prefix;
    // both fall back to L101. The two AGE strings share a beginning, and what follows it decides.
    for (const auto& [vendor, name] :
         std::map<std::string, std::string>{{"AGE Logic, Inc. Release 3", "IBM130"},
                                            {"AGE Logic, Inc. 2.0", "AGE101"},
                                            {"MacX", "Mac"},
                                            {"macx", "L101"},
                                            {"Tektronix, Inc.", "TEK101-4"},
                                            {"Tektronix, In", "L101"}})
        EXPECT_EQ(guess_keyboard({":0", vendor}).name, name) << vendor;
}

TEST(Guess, ExplainsItselfWithinBounds)
{
    // Type "vt200" and layout "vms" combine to TEK200VMS, and the explanation quotes both
    // properties with their names.
    EXPECT_EQ(guess_keyboard({"tek:0", "Tektronix, Inc.", 5, {"vt200", "vms"}}).explanation,
              "\nA keyboard type was not specified.  Based on the vendor\n"
              " identification string of the display \"tek:0\", which is\n \"Tektronix, Inc.\"\n"
              " and the root window's _TEK_KEYBOARD_TYPE and _TEK_KEYBOARD_LAYOUT\n"
              " properties, which are \"vt200\" and \"vms\",\n"
              " we will assume that you are using a keyboard of type \"TEK200VMS\".");

    // Both strings are far longer than the 2047 characters that are kept. The first call is a
    // guess that matches a vendor, the second one that matches none, so both kinds of explanation
    // are cut at the limit.
    const std::string endless(9000, '%');
    EXPECT_EQ(guess_keyboard({endless, "MacX" + endless}).explanation.size(), 2047U);
    EXPECT_EQ(guess_keyboard({":0", endless}).explanation.size(), 2047U);
}

TEST(Tektronix, PropertiesDecideTheName)
{
    // An empty quoted text matches any explanation, so those rows check the name alone. Unknown
    // values are appended after an underscore, as in TEK200_dutch, and case matters: "IBM101"
    // becomes TEK_IBM101. A nationality without a layout changes nothing, so "vt200" with "uk"
    // stays TEK200.
    const struct {
        TektronixProperties properties;
        int release;
        const char* name;
        const char* quoted;
    } cases[] = {
        {{}, 4, "TEK101-4", ""},
        {{"ibm101"}, 5, "TEK101", "property, which is \"ibm101\","},
        {{"IBM101"}, 5, "TEK_IBM101", ""},
        {{"ibm102"}, 5, "TEK102", ""},
        {{"unix"}, 5, "TEKsun4", ""},
        {{"vt200", {}, "uk"}, 5, "TEK200", "property, which is \"vt200\","},
        {{"vt200", "x_f11"}, 5, "TEK200F11", ""},
        {{"vt200", "other"}, 5, "TEK200_other", ""},
        {{"vt200", "ultrix"}, 5, "TEK200US", ""},
        {{"vt200", "ultrix", "swiss-german"}, 5, "TEK200SWDE", "vt200, ultrix, and swiss-german,"},
        {{"vt200", "ultrix", "dutch"}, 5, "TEK200_dutch", ""},
        {{"vt200", "ultrix", {}, "yes"}, 5, "TEK401US", "which are vt200 and yes,"},
        {{"vt200", "vms", "swedish", "yes"}, 5, "TEK401SF", "which are vt200, yes, and swedish,"},
    };
    for (const auto& [properties, release, name, quoted] : cases) {
        EXPECT_EQ(guess_tektronix_keyboard(properties, release), name);
        EXPECT_THAT(explain_tektronix_properties(properties), HasSubstr(quoted));
    }
}

TEST(Tektronix, MalformedPropertiesCountAsAbsent)
{
    const Desktop desktop;
    // Sets one property and then reads them all back. Earlier properties stay on the root window,
    // so the order of the calls below matters.
    const auto set = [&](const char* name, const std::string& value, Atom type = XA_STRING,
                         int bits = 8) {
        // The length is counted in units of the format, not in bytes: "unix" is 4 units at 8 bits
        // and 2 at 16.
        XChangeProperty(desktop.display(), desktop.root(),
                        XInternAtom(desktop.display(), name, False), type, bits, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(value.data()),
                        static_cast<int>(value.size()) * 8 / bits);
        return read_tektronix_properties(desktop.display());
    };
    const char* type = "_TEK_KEYBOARD_TYPE";
    // Only the layout has been set so far, and it does not make a type appear.
    EXPECT_FALSE(set("_TEK_KEYBOARD_LAYOUT", "vms").tek_type);
    // 24 characters are the most that is accepted; with one more the property counts as absent.
    EXPECT_EQ(set(type, std::string(24, 'x')).tek_type, std::string(24, 'x'));
    EXPECT_FALSE(set(type, std::string(25, 'x')).tek_type);
    // The text is right here and in the next line, but the wrong property type or format makes it
    // count as absent.
    EXPECT_FALSE(set(type, "unix", XA_INTEGER).tek_type);
    EXPECT_FALSE(set(type, "unix", XA_STRING, 16).tek_type);
    // The layout from the first call is still on the window, but it is not reported for type
    // "unix". The next line shows it come back for "vt200".
    EXPECT_FALSE(set(type, "unix").tek_layout);
    EXPECT_EQ(set(type, "vt200").tek_layout, "vms");
}

TEST(Tektronix, AGuessThatNamesNoKeyboardEndsTheProgram)
{
    const Desktop desktop;
    // EXPECT_EXIT runs this in a child process, so neither the changed vendor string nor the exit
    // touches the test itself.
    const auto choose_on_a_vt200 = [] {
        Display* display = XOpenDisplay(nullptr);
        // The length 5 leaves out the closing zero of "vt200", as properties carry their own
        // length.
        XChangeProperty(display, DefaultRootWindow(display),
                        XInternAtom(display, "_TEK_KEYBOARD_TYPE", False), XA_STRING, 8,
                        PropModeReplace, reinterpret_cast<const unsigned char*>("vt200"), 5);
        // No server that we can start says this of itself.
        std::snprintf(ServerVendor(display), std::strlen(ServerVendor(display)), "Tektronix, Inc.");
        // The empty name leaves the choice to the guess. A type without a layout gives "TEK200",
        // which the registry does not hold.
        choose_keyboard(display, "");
    };
    // The second argument is the required exit status, and the pattern is matched against what the
    // child wrote to standard error.
    EXPECT_EXIT(choose_on_a_vt200(), testing::ExitedWithCode(255),
                "unknown keyboard type \"TEK200\"");
}

} // namespace
} // namespace tecladix::test
