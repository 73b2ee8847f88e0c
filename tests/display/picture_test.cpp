/*
 * Checks the picture of a keyboard from its measurements to its pixels. The first tests call the
 * layout, naming and legend functions directly with made-up parts and fonts. The Picture tests
 * work on widgets, building keys from tables and reading icons back from the display.
 */
#include "harness/fixtures.h"

#include "display/description.h"
#include "display/icon_cache.h"
#include "display/key_builder.h"
#include "display/key_face.h"
#include "display/layout.h"
#include "keyboards/registry.h"

#include <X11/Shell.h>
#include <X11/cursorfont.h>

namespace tecladix::test {
namespace {

TEST(Layout, ScalesAndCentresAndNeverShrinksToNothing)
{
    KeyboardPart amiga{};
    amiga.max_width = 188;
    amiga.max_height = 52;
    amiga.h_margin = amiga.v_margin = 3;
    amiga.default_scale = 6;
    EXPECT_EQ(preferred_size(amiga), (Size{1170, 354}));

    // At scale 6 a key of 10 by 8 units loses a gutter of 3 and two borders of 1 and becomes 55 by
    // 43. In the window 2000 wide, x is 12 * 6 plus half of the spare 872, so 508. In the one 100
    // wide the scale stays at 1, the spare is -88 and x is -32. Extreme gutters are held to sizes
    // from 1 to 32767.
    const struct {
        Size window;
        int gutter;
        Placement f1;
    } cases[] = {
        {{1170, 354}, 3, {90, 20, {55, 43}}},
        {{2000, 348}, 3, {508, 18, {55, 43}}},
        {{100, 50}, 3, {-32, -1, {5, 3}}},
        {{1170, 354}, INT_MAX, {90, 20, {1, 1}}},
        {{1170, 354}, INT_MIN, {90, 20, {32767, 32767}}},
    };
    for (const auto& [window, gutter, expected] : cases) {
        KeyPart f1{};
        f1.unit_x = 12;
        f1.unit_width = 10;
        f1.unit_height = 8;
        f1.gutter_width = gutter;
        EXPECT_EQ(place_key(f1, 1, fit_layout(amiga, window)), expected) << window.width;
    }
}

TEST(KeyName, JoinsTheLegends)
{
    // A trailing hyphen or blank glues two legends together, a lone hyphen is a legend of its own,
    // and null or empty legends are passed over.
    const std::pair<KeyLabels, std::string> cases[] = {{{"Com-", "pose", nullptr}, "Compose"},
                                                       {{"Num ", "Lock", nullptr}, "NumLock"},
                                                       {{"-", "_", nullptr}, "- _"},
                                                       {{" ", nullptr, nullptr}, "space"},
                                                       {{"Pause", "", "Break"}, "Pause Break"},
                                                       {{nullptr, "8", "["}, "8 ["},
                                                       {{nullptr, nullptr, nullptr}, ""}};
    for (const auto& [labels, name] : cases)
        EXPECT_EQ(join_key_name(labels), name);
}

// Every character is 6 wide, with its ink from 1 to 5.
XFontStruct plain_font(short ascent)
{
    XFontStruct font{};
    font.min_char_or_byte2 = 0x20;
    font.max_char_or_byte2 = 0xFE;
    font.min_bounds = font.max_bounds = {1, 5, 6, ascent, 2, 0};
    font.ascent = ascent;
    font.descent = 2;
    return font;
}

TEST(KeyFace, PlacesLegendsAndLeavesOutWhatWouldCollide)
{
    XFontStruct text = plain_font(10);
    XFontStruct arrows = plain_font(14);
    const auto face = [&](KeyLabels labels, KeyCode keycode, int width, int height) {
        return lay_out_key_face(labels, keycode, {&text, &arrows, &text}, width, height);
    };
    // At 6 a character, the third legend starts at 40 - 6 - 1 and the two digits of the keycode at
    // 40 - 12.
    EXPECT_THAT(face({"UPARROW", "8", "["}, 9, 40, 40),
                ElementsAre(Inscription{Face::cursor, {XC_sb_up_arrow}, 1, 16},
                            Inscription{Face::keycap, "8", 1, 26},
                            Inscription{Face::keycap, "[", 33, 12},
                            Inscription{Face::keycode, "09", 28, 38}));

    // "Insert" is 36 wide and would run into what stands at the right from 33 or 28.
    EXPECT_EQ(face({"Insert", nullptr, "x"}, 9, 40, 40).size(), 2U) << "third legend meets first";
    EXPECT_EQ(face({"A", "Screen", nullptr}, 9, 40, 40).size(), 2U) << "keycode meets second";
    EXPECT_EQ(face({"Insert", nullptr, nullptr}, 9, 40, 16).size(), 1U) << "keycode meets first";
    // The keycode is 12 pixels each way, and a side of 13 is too short for it.
    EXPECT_THAT(face({}, 9, 13, 40), IsEmpty());
    EXPECT_THAT(face({}, 9, 40, 13), IsEmpty());
    EXPECT_THAT(face({}, 0, 40, 40), IsEmpty());
    EXPECT_EQ(lay_out_key_face({"A", "upArrow", "b"}, 9, {}, 40, 40).size(), 3U) << "no fonts";
}

TEST(Ascii, UsesCaretAndMetaNotation)
{
    const XFontStruct font = plain_font(10);
    // A byte from 0x80 is shown as M- and the rest: 0xE9 - 0x80 is "i", 0x81 - 0x80 is ^A. The
    // character itself follows in parentheses only for a single byte that the font covers, here
    // 0x20 to 0xFE, so not for 0xFF.
    const std::pair<std::string, std::string> cases[] = {
        {"a", "a"},       {"\x1B", "^["},          {"\x7F", "^? (\x7F)"}, {"\xE9", "M-i (\xE9)"},
        {"\xFF", "M-^?"}, {"\x81", "M-^A (\x81)"}, {"\xE9\xE9", "M-iM-i"}};
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(render_ascii(bytes, &font), shown);
}

using Picture = WidgetTest;

TEST_F(Picture, FaultyTablesAreReportedAndBuiltAsFarAsTheyGo)
{
    // {3, 0} is a gap, so each row has three keys in columns 0, 2 and 3. Four keycodes fill the
    // first row and one key of the second; the others are the keys left over.
    const KeyRect rects[] = {{7, 7}, {3, 0}, {7, 7}, {7, 7}};
    const KeyRow rows[] = {{7, rects}, {7, rects}, {7, rects}};
    const KeyboardGeometry geometry{rows, 6, 3, 3};
    const KeyLabels caps[5] = {{"A", nullptr, nullptr}, {nullptr, "B", nullptr}};
    const std::uint8_t codes[] = {29, 30, 0, 0};
    const KeymapEntry keymap[] = {{29, 3, {'a', 0, 'b'}}, {29, 0, {'z'}}};

    keyboard->rows->clear();
    EXPECT_EQ(
        errors_of([&] {
            build_keys(*keyboard, {"Bad", "", "", nullptr, &geometry, caps, codes, keymap});
        }),
        "tecladix: DATA ERROR: 5 keycaps vs 4 keycodes\n"
        "\tThere must be the same number of entries in Bad-caps and\n"
        "\tBad-codes.  There must be one for each actual key on the\n"
        "\tkeyboard, left to right, top to bottom.\n"
        "tecladix: DATA ERROR: duplicate entry for keycode  29 (0x1D) in Bad-map.\n"
        "tecladix: DATA ERROR: bogus modifier bits (0x03) for keycode 29 (0x1D)\n"
        "tecladix: DATA ERROR: couldn't find keymap entry for keycode 30 (0x1E)\n"
        "\ton key `B' at (2,0)\n"
        "tecladix: DATA ERROR: reached end of caps/codes tables with keys left over at 3 (2,1)\n"
        "tecladix: DATA ERROR: reached end of caps/codes tables with keys left over at 3 (0,2)\n");
    ASSERT_EQ(all_keys(*keyboard).size(), 4U);
    EXPECT_STREQ(XtName(&all_keys(*keyboard).back().get()), "blank");
    // Of the two entries for keycode 29 the first wins.
    EXPECT_EQ(key(29).default_keysyms[0], KeySym{'a'});
    // The empty second place counts: "a", none and "b" make three.
    EXPECT_EQ(keyboard->keysyms_per_code, 3);
}

TEST_F(Picture, IconsAreDrawnOnceForEachGeometry)
{
    const auto icon_of = [&](const char* name) {
        return get_keyboard_icon(XtDisplay(shell), *find_keyboard(name));
    };
    // L101TH shares the geometry of the shell's keyboard, and so its pixmap.
    EXPECT_EQ(get_value<Pixmap>(shell, XtNiconPixmap), icon_of("L101TH").icon);
    EXPECT_EQ(std::pair(icon_of("LK421").width, icon_of("LK421").height), std::pair(54, 24));

    const KeyboardIcon amiga = icon_of("Amiga");
    ASSERT_EQ(std::pair(amiga.width, amiga.height), std::pair(76, 25));
    settle();
    const auto fourth_line = [&](Pixmap pixmap) {
        const auto pixels = desktop.pixels_of(pixmap);
        return std::vector(&pixels[3 * 76], &pixels[3 * 76 + 6]);
    };
    EXPECT_THAT(fourth_line(amiga.icon), ElementsAre(1, 0, 1, 0, 0, 1));
    // Where the mask is 0 the icon isn't shown, whatever its own pixel: the first is set but
    // masked out.
    EXPECT_THAT(fourth_line(amiga.mask), ElementsAre(0, 0, 1, 1, 1, 1));
}

} // namespace
} // namespace tecladix::test
