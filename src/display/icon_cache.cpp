#include "display/icon_cache.h"

#include <X11/Shell.h>

#include <algorithm>

namespace tecladix {
namespace {

constexpr int pixels_per_row = 3;
constexpr int margin = 3;
constexpr std::size_t typical_row = 3; // the row whose height sets the scale

std::vector<KeyboardIcon> icon_cache;

struct Box {
    int x, y, width, height;

    [[nodiscard]] Box grown(int by) const
    {
        return {x - by, y - by, width + 2 * by, height + 2 * by};
    }
};

struct Picture {
    Box frame;
    std::vector<Box> keys; // the inside of each key's outline
};

// What follows a spacer below the main block is a separate keypad, and too much for an icon.
std::span<const KeyRow> rows_used(const KeyboardGeometry& geometry)
{
    return {geometry.rows.begin(),
            std::find_if(geometry.rows.begin() + typical_row + 1, geometry.rows.end(),
                         [](const KeyRow& row) { return row.keys.empty(); })};
}

Picture lay_out_picture(const KeyboardGeometry& geometry)
{
    const auto pixel = [&](int units) {
        return units * pixels_per_row / geometry.rows[typical_row].height + margin;
    };
    const auto inside = [&](int from, int length) {
        const int pixels = pixel(from + length) - pixel(from) - 1;
        return pixels < 0 ? 1 : pixels;
    };

    Picture picture{};
    int widest = 0;
    int y = 0;
    for (const KeyRow& row : rows_used(geometry)) {
        int x = 0;
        for (const KeyRect& key : row.keys) {
            if (!key.is_gap())
                picture.keys.push_back(
                    {pixel(x), pixel(y), inside(x, key.width), inside(y, key.height)});
            x += key.width;
        }
        widest = std::max(widest, x);
        y += row.height;
    }
    picture.frame = {0, 0, pixel(widest) + margin, pixel(y) + margin};
    return picture;
}

KeyboardIcon make_keyboard_icon(Display* display, const KeyboardGeometry& geometry)
{
    const Picture picture = lay_out_picture(geometry);
    const Box& frame = picture.frame;
    const auto bitmap = [&] {
        return XCreatePixmap(display, DefaultRootWindow(display), frame.width, frame.height, 1);
    };
    const KeyboardIcon made{&geometry, bitmap(), bitmap(), frame.width, frame.height};

    GC gc = XCreateGC(display, made.icon, 0, nullptr);
    const auto fill = [&](Pixmap target, const Box& box, bool bit) {
        XSetForeground(display, gc, bit);
        XFillRectangle(display, target, gc, box.x, box.y, box.width, box.height);
    };
    fill(made.icon, frame, true);
    fill(made.icon, frame.grown(-1), false);
    fill(made.mask, frame, false);
    for (const Box& key : picture.keys) {
        fill(made.mask, key.grown(1), true);
        fill(made.icon, key.grown(1), true);
        fill(made.icon, key, false);
    }
    XFreeGC(display, gc);
    return made;
}

const KeyboardIcon* find_keyboard_icon(const KeyboardGeometry* geometry)
{
    const auto found = std::ranges::find(icon_cache, geometry, &KeyboardIcon::geometry);
    return found == icon_cache.end() ? nullptr : &*found;
}

} // namespace

void init_icon_cache()
{
    icon_cache.clear();
}

KeyboardIcon get_keyboard_icon(Display* display, const KeyboardEntry& entry)
{
    if (const KeyboardIcon* cached = find_keyboard_icon(entry.geometry))
        return *cached;
    return icon_cache.emplace_back(make_keyboard_icon(display, *entry.geometry));
}

void set_shell_icon(Widget keyboard, const KeyboardEntry& entry)
{
    const KeyboardIcon picture = get_keyboard_icon(XtDisplay(keyboard), entry);
    set_values(top_level_of(keyboard),
               {arg(XtNiconPixmap, picture.icon), arg(XtNiconMask, picture.mask)});
}

} // namespace tecladix
