// The server's keysym lists and modifier map, as plain values.
#pragma once

#include "support/modifiers.h"

#include <X11/Xlib.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

namespace tecladix {

using Keysyms = std::vector<KeySym>;

// The keycodes of each modifier.
struct ModifierRows {
    std::array<std::vector<KeyCode>, modifier_count> rows;

    [[nodiscard]] unsigned mask_of(KeyCode keycode) const;
    // A server refuses such a map, even if it is the one that it has.
    [[nodiscard]] bool has_a_keycode_twice() const;
    // Both put a keycode into the rows of a mask; assign also takes it out of the others.
    void insert(KeyCode keycode, unsigned mask);
    void assign(KeyCode keycode, unsigned mask);

    bool operator==(const ModifierRows&) const = default;
};

ModifierRows read_modifier_rows(Display* display);

// A keycode's whole list, trailing NoSymbols included; nothing for a keycode that the server lacks.
std::optional<Keysyms> read_keysyms(Display* display, KeyCode keycode);

Keysyms without_trailing_nosymbols(std::span<const KeySym> keysyms);

// Xlib's name for a keysym, "NoSymbol" for 0, or else the prefix and at least so many hex digits.
std::string name_or_hex(KeySym keysym, const char* prefix, int digits);
std::vector<std::string> names_or_hex(std::span<const KeySym> keysyms, const char* prefix,
                                      int digits);

} // namespace tecladix
