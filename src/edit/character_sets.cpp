#include "edit/character_sets.h"

#include <X11/Xlib.h>

namespace tecladix {

std::vector<std::string> keyset_names()
{
    std::vector<std::string> names;
    names.reserve(character_sets.size());
    for (const CharacterSet& set : character_sets)
        names.emplace_back(set.name);
    return names;
}

std::optional<std::size_t> character_set_of(KeySym keysym)
{
    for (std::size_t row = 0; row < character_sets.size(); ++row) {
        const CharacterSet& set = character_sets[row];
        if (keysym > 0xFFFF ? set.is_vendor() : keysym >> 8 == set.high_byte)
            return row;
    }
    return std::nullopt;
}

std::vector<std::string> list_keysym_names(const CharacterSet& set)
{
    std::vector<std::string> names;
    if (set.high_byte == 0)
        names.emplace_back("NoSymbol");
    for (unsigned low_byte = 1; low_byte <= 0xFF; ++low_byte)
        if (const char* name = XKeysymToString(set.high_byte << 8 | low_byte))
            names.emplace_back(name);
    return names;
}

} // namespace tecladix
