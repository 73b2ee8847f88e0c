// Holding an edit against the conventions of the X keyboard model, before it is applied.
#pragma once

#include "dialogs/dialog_text.h"
#include "display/keyboard.h"
#include "support/keymap.h"

namespace tecladix {

struct KeyEdit {
    KeyCode keycode;
    Keysyms keysyms;
    unsigned modifier_mask;
};

// A keycode in the server's modifier map.
struct ModifierKey {
    int modifier;
    KeyCode keycode;
    std::string key_name;
    Keysyms keysyms;
};

struct ModifierWarning {
    std::string dialog;
    std::vector<DialogArgument> arguments;

    bool operator==(const ModifierWarning&) const = default;
};

// The first convention that the edit breaks, if any. `modifier_keys` go from Shift to Mod5.
std::optional<ModifierWarning> find_modifier_warning(const KeyEdit& edit,
                                                     std::span<const ModifierKey> modifier_keys);

// Whether to go ahead: there is nothing to warn of, or the user insists.
bool check_modifiers(Keyboard& keyboard, const KeyEdit& edit);

} // namespace tecladix
