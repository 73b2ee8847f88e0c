// The server's keymap in the language of xmodmap(1).
#pragma once

#include "support/keymap.h"

#include <map>

namespace tecladix {

// A key on display that has a keycode.
struct KeyLine {
    KeyCode keycode;
    std::string key_name;
    Keysyms default_keysyms;
    unsigned default_modifiers;
};

struct KeymapSnapshot {
    std::vector<KeyLine> keys;
    ModifierRows modifiers;
    // Of every keycode that the server has, on display or not.
    std::map<KeyCode, Keysyms> keysyms;
};

struct FileOrigin {
    std::string keyboard_name;
    std::string date;
    std::optional<std::string> user;
};

std::string xmodmap_header(const FileOrigin& origin);

// Neither kind of file has any line for a modifier map that has a keycode twice.

// Every key and the whole modifier map.
std::string xmodmap_all_keys(const KeymapSnapshot& keymap);

// Only what differs from the keyboard's default map, to be loaded on top of that.
std::string xmodmap_changed_keys(const KeymapSnapshot& keymap);

} // namespace tecladix
