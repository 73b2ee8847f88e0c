// The groups in which the edit dialog offers keysyms.
#pragma once

#include <X11/X.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace tecladix {

struct CharacterSet {
    const char* name;
    unsigned high_byte; // what all its keysyms have above their low eight bits

    // These keysyms come from the vendor keysym database instead.
    [[nodiscard]] constexpr bool is_vendor() const { return high_byte == 0xFFFF; }
};

inline constexpr std::array<CharacterSet, 18> character_sets = {{
    {"Latin1", 0},
    {"Latin2", 1},
    {"Latin3", 2},
    {"Latin4", 3},
    {"Katakana", 4},
    {"Arabic", 5},
    {"Cyrillic", 6},
    {"Greek", 7},
    {"Technical", 8},
    {"Special", 9},
    {"Publishing", 10},
    {"APL", 11},
    {"Hebrew", 12},
    {"Thai", 13},
    {"Korean", 14},
    {"ISO", 0xFE},
    {"Keyboard", 0xFF},
    {"Vendor", 0xFFFF},
}};

std::vector<std::string> keyset_names();

// The row of character_sets that a keysym belongs to, if any.
std::optional<std::size_t> character_set_of(KeySym keysym);

// The named keysyms of an ordinary set, in ascending order. "Latin1" begins with "NoSymbol".
std::vector<std::string> list_keysym_names(const CharacterSet& set);

} // namespace tecladix
