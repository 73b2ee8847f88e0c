/*
 * Turns a keyboard definition into managed Key children of the Keyboard. After the tables are
 * checked, a walk over the geometry gives each rectangle that is not a gap the next entry of caps
 * and codes, so these match the geometry by order alone, while default keysyms are looked up in
 * the keymap by keycode. The walk also grows max_width and max_height into the extent. A last pass
 * over the finished keys finds how many keysym columns they need.
 */
#include "display/key_builder.h"

#include "support/diagnostics.h"
#include "support/keymap.h"

#include <algorithm>
#include <bit>

namespace tecladix {
namespace {

// Where in the geometry an entry stands, gaps counted.
struct Place {
    int column, row;
};

void check_tables(const KeyboardEntry& entry)
{
    if (entry.caps.size() != entry.codes.size())
        print_error("DATA ERROR: %zu keycaps vs %zu keycodes\n"
                    "\tThere must be the same number of entries in %s-caps and\n"
                    "\t%s-codes.  There must be one for each actual key on the\n"
                    "\tkeyboard, left to right, top to bottom.",
                    entry.caps.size(), entry.codes.size(), entry.short_name, entry.short_name);

    // Each pair is compared once, so a keycode listed three times prints three lines.
    // copy_defaults takes the first entry.
    for (auto first = entry.keymap.begin(); first != entry.keymap.end(); ++first)
        for (auto second = first + 1; second != entry.keymap.end(); ++second)
            if (first->keycode == second->keycode)
                print_error("DATA ERROR: duplicate entry for keycode %3d (0x%02X) in %s-map.",
                            first->keycode, first->keycode, entry.short_name);
}

const char* widget_name(const KeyLabels& labels)
{
    for (const char* label : {labels.label1, labels.label2, labels.label3})
        if (label)
            return label;
    return "blank";
}

void copy_defaults(Key& key, std::span<const KeymapEntry> keymap, Place place)
{
    const auto defaults = std::ranges::find(keymap, key.keycode, &KeymapEntry::keycode);
    if (defaults == keymap.end()) {
        print_error("DATA ERROR: couldn't find keymap entry for keycode %d (0x%02X)\n"
                    "\ton key `%s' at (%d,%d)",
                    key.keycode, key.keycode, XtName(&key), place.column, place.row);
        return;
    }
    std::ranges::copy(defaults->syms, key.default_keysyms.begin());
    key.default_modifiers = defaults->modifiers;
    // A key may set one modifier or none: 0x05 has two bits and 0x100 lies above Mod5Mask, so both
    // are reported, though the value is already stored.
    if (std::popcount(defaults->modifiers) > 1 || defaults->modifiers > Mod5Mask)
        print_error("DATA ERROR: bogus modifier bits (0x%02X) for keycode %d (0x%02X)",
                    defaults->modifiers, key.keycode, key.keycode);
}

Key& make_key(Keyboard& keyboard, const KeyboardEntry& entry, int number, Place place)
{
    const KeyLabels& labels = entry.caps[number];
    // The size is a placeholder until keyboard_layout runs, as a window cannot have a zero side.
    Key& key = static_cast<Key&>(*create_managed(widget_name(labels), keyWidgetClass, &keyboard,
                                                 {arg(XtNwidth, 10), arg(XtNheight, 10)}));
    key.labels = labels;
    key.keycode = entry.codes[number];
    if (key.keycode != 0)
        copy_defaults(key, entry.keymap, place);
    return key;
}

} // namespace

void build_keys(Keyboard& keyboard, const KeyboardEntry& entry)
{
    check_tables(entry);
    // The shorter table sets the limit, so neither is indexed past its end.
    const auto described_keys = std::min(std::ssize(entry.caps), std::ssize(entry.codes));

    keyboard.max_width = keyboard.max_height = 0;
    int number = 0;
    Place place{0, 0};
    for (const KeyRow& row : entry.geometry->rows) {
        KeyWidgetRow& keys = keyboard.rows->emplace_back();
        int x = 0;
        for (const KeyRect& rect : row.keys) {
            if (!rect.is_gap()) {
                // The break leaves this row only. Later rows still add their height, and each
                // prints again at its first real key.
                if (number == described_keys) {
                    print_error("DATA ERROR: reached end of caps/codes tables with keys left over "
                                "at %d (%d,%d)",
                                number - 1, place.column, place.row);
                    break;
                }
                Key& key = keys.emplace_back(make_key(keyboard, entry, number++, place));
                key.unit_x = x;
                // Still the sum of the rows above, since a row's height is added after its keys:
                // heights 10 and 12 put the rows at 0 and 10 and make the extent 22.
                key.unit_y = keyboard.max_height;
                key.unit_width = rect.width;
                key.unit_height = rect.height;
            }
            x += rect.width;
            ++place.column;
        }
        keyboard.max_width = std::max(keyboard.max_width, x);
        keyboard.max_height += row.height;
        place = {0, place.row + 1};
    }

    std::size_t columns = 1;
    for (const Key& key : all_keys(keyboard))
        columns = std::max(columns, without_trailing_nosymbols(key.default_keysyms).size());
    keyboard.keysyms_per_code = static_cast<int>(columns);
}

} // namespace tecladix
