#include "edit/key_commands.h"

#include "dialogs/ask_dialog.h"
#include "dialogs/pick_key.h"
#include "display/info_area.h"
#include "support/text.h"

namespace tecladix {
namespace {

Key* if_changeable(Key* key)
{
    if (!key || key->keycode != 0)
        return key;
    ask_dialog_plain(keyboard_of(*key), "magicKeyError", {"ok"});
    return nullptr;
}

// Asks for a second key, with a keycode of its own; null after the reason has been shown.
Key* pick_other_key(Key& first, const char* purpose)
{
    Keyboard& keyboard = keyboard_of(first);
    Key* second = if_changeable(pick_key(keyboard, format("Click on the key to %s 0x%02X (%s)",
                                                          purpose, first.keycode, first.key_name)));
    if (!second || second->keycode != first.keycode)
        return second;
    show_failure(keyboard, "Those keys are the same!");
    return nullptr;
}

// A key's keysyms on the server; nothing, after the failure has been shown, if it has no list.
std::optional<Keysyms> keysyms_to_copy(Key& key)
{
    std::optional<Keysyms> keysyms = read_keysyms(XtDisplay(&key), key.keycode);
    if (!keysyms)
        show_failure(keyboard_of(key),
                     format("The server has no KeyCode 0x%02X (%s).", key.keycode, key.key_name));
    return keysyms;
}

void report_pair(Key& first, Key& second, const char* outcome)
{
    show_message(keyboard_of(first),
                 format("Keys 0x%02x (%s) and 0x%02x (%s) %s.", first.keycode, first.key_name,
                        second.keycode, second.key_name, outcome));
}

} // namespace

Key* key_to_change(Keyboard& keyboard)
{
    return if_changeable(keyboard.key_under_mouse);
}

void exchange_keys(Key& first, Key& second, const Wait& wait)
{
    Keyboard& keyboard = keyboard_of(first);
    Display* display = XtDisplay(&keyboard);
    const auto first_keysyms = keysyms_to_copy(first);
    const auto second_keysyms = first_keysyms ? keysyms_to_copy(second) : std::nullopt;
    if (!second_keysyms)
        return;

    const ModifierRows before = read_modifier_rows(display);
    ModifierRows after = before;
    after.assign(second.keycode, before.mask_of(first.keycode));
    after.assign(first.keycode, before.mask_of(second.keycode));

    const bool half_done = apply_mapping(keyboard, second.keycode, *first_keysyms, 1, &after, wait);
    if (half_done && apply_mapping(keyboard, first.keycode, *second_keysyms, 1, nullptr)) {
        report_pair(first, second, "swapped");
    } else if (half_done || read_keysyms(display, second.keycode) != second_keysyms) {
        // The second key's own keysyms are now nowhere but here. A failure message is up already.
        std::ignore = apply_mapping(keyboard, second.keycode, *second_keysyms, 1,
                                    half_done ? &before : nullptr, wait);
    }
}

void swap_key_cb(Keyboard& keyboard)
{
    if (Key* first = key_to_change(keyboard))
        if (Key* second = pick_other_key(*first, "swap with"))
            exchange_keys(*first, *second);
}

void clone_key_cb(Keyboard& keyboard)
{
    Key* original = key_to_change(keyboard);
    Key* copy = original ? pick_other_key(*original, "turn into a copy of") : nullptr;
    const auto keysyms = copy ? keysyms_to_copy(*original) : std::nullopt;
    if (!keysyms)
        return;
    const unsigned mask = read_modifier_rows(XtDisplay(&keyboard)).mask_of(original->keycode);
    if (redefine_keycode(keyboard, copy->keycode, *keysyms, mask))
        report_pair(*original, *copy, "are now the same");
}

void disable_key_cb(Keyboard& keyboard)
{
    const Key* key = key_to_change(keyboard);
    if (key && redefine_keycode(keyboard, key->keycode, {NoSymbol}, 0))
        show_message(keyboard,
                     format("KeyCode 0x%02X (%s) disabled.", key->keycode, key->key_name));
}

void restore_key_cb(Keyboard& keyboard)
{
    const Key* key = key_to_change(keyboard);
    if (!key)
        return;
    const Keysyms defaults(key->default_keysyms.begin(),
                           key->default_keysyms.begin() + keyboard.keysyms_per_code);
    if (redefine_keycode(keyboard, key->keycode, defaults, key->default_modifiers))
        show_message(keyboard, format("KeyCode 0x%02X restored to default state (%s)", key->keycode,
                                      join(names_or_hex(defaults, "0x", 4), ", ").c_str()));
}

} // namespace tecladix
