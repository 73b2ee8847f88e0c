/*
 * Decides what is written on a key and where, without drawing anything. Each label is first
 * resolved to a face, a font and an ascent; then the first legend goes top left, the second below
 * it, the third top right and the keycode bottom right. The two on the right give way when a
 * legend on the left reaches them.
 */
#include "display/key_face.h"

#include "support/text.h"

#include <X11/cursorfont.h>

#include <algorithm>

namespace tecladix {
namespace {

constexpr int inset = 2;

// Characters that the font lacks measure as the server will draw them.
XCharStruct extents(std::string_view text, XFontStruct* font)
{
    // Stays all zero without a font, since XTextExtents reads the font structure.
    XCharStruct overall{};
    int unused = 0;
    if (font)
        XTextExtents(font, text.data(), static_cast<int>(text.size()), &unused, &unused, &unused,
                     &overall);
    return overall;
}

int text_width(std::string_view text, XFontStruct* font)
{
    return extents(text, font).width;
}

struct Legend {
    Face face;
    XFontStruct* font;
    std::string text; // empty when the key has no such legend
    int ascent;

    explicit operator bool() const { return !text.empty(); }
    [[nodiscard]] int width() const { return text_width(text, font); }
    // Needs a legend that is not empty. Subtracting it aligns the ink, not the origin, with the
    // inset: a bearing of 1 gives x = 1 and ink from 2.
    [[nodiscard]] int left_bearing() const { return extents({&text.front(), 1}, font).lbearing; }
    [[nodiscard]] int blank_at_end() const
    {
        const XCharStruct last = extents({&text.back(), 1}, font);
        return last.width - last.rbearing;
    }
    [[nodiscard]] bool reaches(int x) const { return !text.empty() && x < width(); }
};

// An arrow word becomes one cursor-font glyph with that glyph's own ascent. Other text takes the
// ascent of the whole font, so that its baseline does not depend on its letters.
Legend legend_of(const char* label, const KeyFonts& fonts)
{
    constexpr std::pair<const char*, char> arrows[] = {{"leftArrow", XC_sb_left_arrow},
                                                       {"rightArrow", XC_sb_right_arrow},
                                                       {"upArrow", XC_sb_up_arrow},
                                                       {"downArrow", XC_sb_down_arrow}};
    for (const auto& [word, glyph] : arrows)
        if (string_equal_ci(label, word))
            return {Face::cursor, fonts.cursor, {glyph}, extents({&glyph, 1}, fonts.cursor).ascent};
    return {Face::keycap, fonts.keycap, std::string(or_empty(label)),
            fonts.keycap ? fonts.keycap->ascent : 0};
}

} // namespace

std::vector<Inscription> lay_out_key_face(const KeyLabels& labels, KeyCode keycode,
                                          const KeyFonts& fonts, int width, int height)
{
    const Legend first = legend_of(labels.label1, fonts);
    const Legend second = legend_of(labels.label2, fonts);
    const Legend third = legend_of(labels.label3, fonts);
    // An arrow lower than the keycap font must not pull the second legend up: with ascents 6 and
    // 11 the line is 11.
    const int first_line = std::max(first.ascent, fonts.keycap ? fonts.keycap->ascent : 0);

    std::vector<Inscription> face;
    const auto write = [&](const Legend& legend, int x, int top) {
        face.push_back({legend.face, legend.text, x, inset + top + legend.ascent});
    };
    if (first)
        write(first, inset - first.left_bearing(), 0);
    if (second)
        write(second, inset - second.left_bearing(), first_line);
    if (third)
        if (const int x = width - third.width() - third.blank_at_end(); !first.reaches(x))
            write(third, x, 0);

    if (keycode != 0 && fonts.keycode) {
        const std::string text = format("%02X", keycode);
        const int x = width - text_width(text, fonts.keycode);
        const int baseline = height - fonts.keycode->descent;
        // Picks the legend beside the keycode. With an ascent of 11 the limit is 16, so a baseline
        // of 30 is tested against the second legend and one of 15 against the first.
        const Legend& neighbour = baseline > 3 * first.ascent / 2 ? second : first;
        if (x >= inset && baseline - fonts.keycode->ascent >= inset && !neighbour.reaches(x))
            face.push_back({Face::keycode, text, x, baseline});
    }
    return face;
}

} // namespace tecladix
