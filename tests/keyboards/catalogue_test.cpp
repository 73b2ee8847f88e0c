/*
 * Checks the built-in keyboard tables, partly as plain data and partly on the widgets built from
 * them. The fixture builds and destroys a widget for one registry entry after another, and its
 * tests pass in a check that compares geometry, legends or keysyms. The expected figures are read
 * from a text file whose lines must follow the order of the registry. The tests of modifiers and
 * keypads need no widget and read the default maps directly.
 */
#include "harness/fixtures.h"

#include "display/key_face.h"
#include "display/keyboard_class.h"
#include "keyboards/registry.h"
#include "support/text.h"

#include <X11/Shell.h>
#include <X11/keysym.h>

#include <set>

namespace tecladix::test {
namespace {

// Splits at any run of blanks, so columns in the figures file may be padded freely.
Strings words_of(const std::string& line)
{
    std::istringstream stream(line);
    return {std::istream_iterator<std::string>(stream), {}};
}

// The first keyboard that has the same table, or "-" if that is this one.
template <typename Table>
std::string owner(const KeyboardEntry& entry, Table table)
{
    // Tables are compared by address, not by content: two equal but separate tables count as
    // different. The search finds at least the entry itself, so first can be dereferenced as long
    // as entry is an element of the registry.
    const auto first = std::ranges::find(keyboard_registry, table(entry), table);
    return &*first == &entry ? "-" : first->short_name;
}

// A keyboard's line of figures.txt, measured on the widget that is built from it.
Strings figures_of(const KeyboardEntry& entry, const Keyboard& built)
{
    int spacers = 0;
    int tall = 0;
    int low = 0;
    for (const KeyRow& row : entry.geometry->rows) {
        // Each comparison adds 0 or 1. A spacer is a row without keys.
        spacers += row.keys.empty();
        for (const KeyRect& key : row.keys) {
            tall += key.height > row.height;
            // Gaps are left out here but not in the count of tall keys above.
            low += !key.is_gap() && key.height < row.height;
        }
    }
    // The order of these values is the order of the columns in the figures file, so both must
    // change together. After the four table owners come the number of keys, the keycodes that are
    // 0 and the length of the default map.
    return words_of(
        format("%s %s %s %s %s %zu %td %zu %zu %d %d %d %d %d %d %d", entry.short_name,
               owner(entry, [](const KeyboardEntry& e) { return e.geometry; }).c_str(),
               owner(entry, [](const KeyboardEntry& e) { return e.caps.data(); }).c_str(),
               owner(entry, [](const KeyboardEntry& e) { return e.codes.data(); }).c_str(),
               owner(entry, [](const KeyboardEntry& e) { return e.keymap.data(); }).c_str(),
               all_keys(built).size(), std::ranges::count(entry.codes, 0), entry.keymap.size(),
               built.rows->size(), built.max_width, built.max_height, built.default_scale,
               built.h_margin, spacers, tall, low));
}

// Keys that merely touch do not overlap: one at 0 with width 4 and its neighbour at 4 fail the
// test 4 < 4. They must cross in both directions to count.
bool overlap(const Key& a, const Key& b)
{
    return a.unit_x < b.unit_x + b.unit_width && b.unit_x < a.unit_x + a.unit_width &&
           a.unit_y < b.unit_y + b.unit_height && b.unit_y < a.unit_y + a.unit_height;
}

// Shares the walk through the registry among the widget tests; the check it is given runs once for
// each keyboard that was built.
class Catalogue : public WidgetTest {
protected:
    // Builds each keyboard in turn, at its preferred size and off the screen.
    void for_each_keyboard(const std::function<void(const KeyboardEntry&, Keyboard&)>& check)
    {
        for (const KeyboardEntry& entry : keyboard_registry) {
            // Adds the keyboard's name to any failure reported within this round, including those
            // from the check.
            SCOPED_TRACE(entry.short_name);
            Widget holder = create_popup("holder", overrideShellWidgetClass, shell);
            Widget widget = nullptr;
            // Anything reported while the widget is built is a failure, even if a widget comes out
            // of it.
            EXPECT_EQ(errors_of([&] {
                          widget = create_managed("keyboard", keyboardWidgetClass, holder,
                                                  {arg(XtNkeyboard, entry.short_name)});
                      }),
                      "");
            // A fatal assertion returns from this helper only: the remaining keyboards are
            // skipped, but the calling test goes on after the call.
            ASSERT_NE(widget, nullptr);
            // The holder is realized but never popped up. That gives the widgets their windows and
            // sizes without showing them.
            XtRealizeWidget(holder);
            check(entry, as_keyboard(widget));
            XtDestroyWidget(holder);
        }
    }
};

TEST_F(Catalogue, EveryKeyboardBuildsWithItsFiguresAndNoKeysOverlap)
{
    Strings expected = lines_of(read_file(SOURCE_DIR "/tests/keyboards/figures.txt"));
    std::erase_if(expected, [](const std::string& line) { return line.starts_with('#'); });
    // Must be fatal, because the iterator below advances once per keyboard and would run past the
    // end of a shorter file.
    ASSERT_EQ(keyboard_registry.size(), expected.size());

    auto line = expected.begin();
    for_each_keyboard([&](const KeyboardEntry& entry, const Keyboard& built) {
        EXPECT_EQ(figures_of(entry, built), words_of(*line++));
        const auto keys = all_keys(built);
        // b starts after a, so a pair is compared once and no key with itself.
        for (auto a = keys.begin(); a != keys.end(); ++a)
            for (auto b = a + 1; b != keys.end(); ++b)
                EXPECT_FALSE(overlap(*a, *b)) << a->get().key_name << ", " << b->get().key_name;
    });
}

TEST_F(Catalogue, EveryLegendFitsOnItsKey)
{
    for_each_keyboard([](const KeyboardEntry& entry, const Keyboard& built) {
        for (const Key& key : all_keys(built)) {
            // The last column of a character's width is blank.
            const int room = key.core.width + 1;
            for (const Inscription& legend :
                 lay_out_key_face(key.labels, 0, {key.keycap_font, nullptr, nullptr}, room, 99))
                if (legend.face == Face::keycap) {
                    // Checks the right edge, the start of the text plus its width. With a key 30
                    // wide, room is 31, and a legend at 3 may be up to 28 wide.
                    EXPECT_LE(legend.x + XTextWidth(key.keycap_font, legend.text.data(),
                                                    static_cast<int>(legend.text.size())),
                              room)
                        << entry.short_name << ": " << legend.text;
                }
        }
    });
}

TEST_F(Catalogue, EveryDefaultMapCanBeTypedOn)
{
    for_each_keyboard([](const KeyboardEntry& /*entry*/, const Keyboard& built) {
        std::set<KeySym> typed;
        unsigned modifiers = 0;
        for (const Key& key : all_keys(built)) {
            // Takes the first two keysyms of a key, those typed without and with Shift.
            typed.insert(key.default_keysyms.begin(), key.default_keysyms.begin() + 2);
            modifiers |= key.default_modifiers;
        }
        for (const char c : std::string("ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 "))
            EXPECT_TRUE(typed.contains(c) || typed.contains(std::tolower(c))) << c;
        EXPECT_TRUE(typed.contains(XK_Return));
        // The modifiers of all keys were combined, so Shift and Control may come from different
        // keys, but both must be there.
        EXPECT_EQ(modifiers & (ShiftMask | ControlMask), ShiftMask | ControlMask);
    });
}

TEST(DefaultMaps, EveryModifierKeysymIsOnItsProperBit)
{
    // These keysyms have fixed modifiers in the X protocol. Any other first keysym must leave the
    // three lowest bits clear.
    const std::map<KeySym, unsigned> reserved = {
        {XK_Shift_L, ShiftMask},     {XK_Shift_R, ShiftMask},  {XK_Control_L, ControlMask},
        {XK_Control_R, ControlMask}, {XK_Caps_Lock, LockMask}, {XK_Shift_Lock, LockMask}};
    for (const KeyboardEntry& entry : keyboard_registry) {
        for (const auto& [keycode, modifiers, syms] : entry.keymap) {
            SCOPED_TRACE(format("%s, keycode %d", entry.short_name, keycode));
            // The range runs through Meta, Alt, Super and Hyper, left and right. Like Mode_switch,
            // they have no modifier of their own and need one of Mod1 to Mod5.
            const bool needs_free_bit =
                syms[0] == XK_Mode_switch || (syms[0] >= XK_Meta_L && syms[0] <= XK_Hyper_R);
            // Mod1Mask is 8, so the remainder keeps just Shift (1), Lock (2) and Control (4).
            // Control_L with modifier 4 gives 4 and passes; a key on Mod1 gives 8 % 8 = 0.
            EXPECT_EQ(modifiers % Mod1Mask, reserved.contains(syms[0]) ? reserved.at(syms[0]) : 0);
            // A value of 8 or more means that at least one bit from Mod1 upwards is set.
            EXPECT_TRUE(!needs_free_bit || modifiers >= Mod1Mask);
            EXPECT_TRUE(modifiers == 0 || syms[0] != NoSymbol) << "a file could not remove it";
        }
    }
}

TEST(DefaultMaps, EveryKeypadTypesItsDigits)
{
    for (const KeyboardEntry& entry : keyboard_registry) {
        // Num Lock counts as working only if a key that carries the keysym, in any column, also
        // has a modifier bit.
        const bool num_lock_works = std::ranges::any_of(entry.keymap, [](const KeymapEntry& key) {
            return key.modifiers != 0 && std::ranges::count(key.syms, XK_Num_Lock) > 0;
        });
        // OpenWindows' own Num Lock selects the third column.
        const bool openwindows =
            std::string_view(entry.model).find("(OpenWindows;") != std::string_view::npos;
        for (const auto& [keycode, modifiers, syms] : entry.keymap) {
            // The 7 stands in for all the digits. It may be in the first column, or in a locked
            // column if Num Lock works; a key without it passes.
            const bool has_seven = std::ranges::count(syms, XK_KP_7) > 0;
            const bool locked = syms[1] == XK_KP_7 || (openwindows && syms[2] == XK_KP_7);
            EXPECT_TRUE(!has_seven || syms[0] == XK_KP_7 || (num_lock_works && locked))
                << entry.short_name;
        }
    }
}

TEST_F(Catalogue, KeysTypeWhatTheirCapsSay)
{
    // These have another nation's caps, or national characters in the places of ASCII's.
    const std::set<std::string> unlike_their_caps = {"MS105SE", "Sun5PCDEOW", "RTSW", "Sun5JA"};
    for_each_keyboard([&](const KeyboardEntry& entry, const Keyboard& built) {
        // This return leaves the check for one keyboard only; the walk goes on to the next.
        if (unlike_their_caps.contains(entry.short_name) ||
            std::string_view(entry.short_name).starts_with("TEK200"))
            return;
        for (const Key& key : all_keys(built)) {
            const KeySym plain = key.default_keysyms[0];
            KeySym lower = NoSymbol;
            KeySym upper = NoSymbol;
            // Supplies the other case of a letter, so a key that types "a" may be named with "a"
            // or "A". For a keysym without case all three are the same.
            XConvertCase(plain, &lower, &upper);
            const std::string name = key.key_name;
            // Within Latin-1 a keysym equals its character code and fits in one char. Keysyms such
            // as Return lie above the range and are not compared.
            if (plain > XK_space && plain <= XK_ydiaeresis) {
                // One of the two characters anywhere in the name is enough, so a name that shows
                // several legends passes as well.
                EXPECT_NE(name.find_first_of({static_cast<char>(plain), static_cast<char>(upper)}),
                          std::string::npos)
                    << entry.short_name << " " << name << " types " << XKeysymToString(plain);
            }
        }
    });
}

} // namespace
} // namespace tecladix::test
