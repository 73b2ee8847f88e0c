#include "support/keymap.h"

#include "support/text.h"
#include "support/x_handles.h"

#include <algorithm>
#include <bitset>

namespace tecladix {

unsigned ModifierRows::mask_of(KeyCode keycode) const
{
    unsigned mask = 0;
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        if (std::ranges::count(rows[modifier], keycode) > 0)
            mask |= 1U << modifier;
    return mask;
}

bool ModifierRows::has_a_keycode_twice() const
{
    std::bitset<256> seen;
    for (const auto& row : rows) {
        for (const KeyCode keycode : row) {
            if (keycode != 0 && seen[keycode])
                return true;
            seen.set(keycode);
        }
    }
    return false;
}

void ModifierRows::insert(KeyCode keycode, unsigned mask)
{
    assign(keycode, mask_of(keycode) | mask);
}

void ModifierRows::assign(KeyCode keycode, unsigned mask)
{
    const unsigned present = mask_of(keycode);
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        if (!has_modifier(mask, modifier))
            std::erase(rows[modifier], keycode);
        else if (!has_modifier(present, modifier))
            rows[modifier].push_back(keycode);
    }
}

ModifierRows read_modifier_rows(Display* display)
{
    ModifierRows modifiers;
    const XOwned<XModifierKeymap> map(XGetModifierMapping(display));
    for (int slot = 0; map && slot < modifier_count * map->max_keypermod; ++slot)
        if (const KeyCode keycode = map->modifiermap[slot]; keycode != 0)
            modifiers.rows[slot / map->max_keypermod].push_back(keycode);
    return modifiers;
}

std::optional<Keysyms> read_keysyms(Display* display, KeyCode keycode)
{
    if (keycode == 0)
        return std::nullopt;
    int count = 0;
    const XOwned<KeySym> list(XGetKeyboardMapping(display, keycode, 1, &count));
    if (!list)
        return std::nullopt;
    return Keysyms(list.get(), list.get() + count);
}

Keysyms without_trailing_nosymbols(std::span<const KeySym> keysyms)
{
    while (!keysyms.empty() && keysyms.back() == NoSymbol)
        keysyms = keysyms.first(keysyms.size() - 1);
    return {keysyms.begin(), keysyms.end()};
}

std::string name_or_hex(KeySym keysym, const char* prefix, int digits)
{
    if (keysym == NoSymbol)
        return "NoSymbol";
    const char* name = XKeysymToString(keysym);
    return name ? name : format("%s%0*lX", prefix, digits, keysym);
}

std::vector<std::string> names_or_hex(std::span<const KeySym> keysyms, const char* prefix,
                                      int digits)
{
    std::vector<std::string> names;
    for (const KeySym keysym : keysyms)
        names.push_back(name_or_hex(keysym, prefix, digits));
    return names;
}

} // namespace tecladix
