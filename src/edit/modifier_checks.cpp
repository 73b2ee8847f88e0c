/*
 * Compares a key's intended keysyms and modifier bits with the conventions and yields the first
 * clash as a dialog name with its arguments. The keysyms are condensed into a Role, which the
 * checks share: first mixed keysyms, then bits that don't suit them, then clashes with other keys
 * in the modifier map. The order matters, because the last check needs a mask that the earlier
 * ones have cut down to one bit. check_modifiers supplies the server's current map and puts a
 * warning to the user.
 */
#include "edit/modifier_checks.h"

#include "dialogs/ask_dialog.h"

#include <X11/keysym.h>

#include <bit>

namespace tecladix {
namespace {

using Warning = std::optional<ModifierWarning>;

// Equals no modifier's index, so a comparison with a reserved bit always fails. unfitting_bits
// also uses it for keys without a modifier class.
constexpr int any_bit = -1;

// Keysyms that mean the same modifier.
struct ModifierClass {
    KeySym left, right;
    const char* kind;
    int home; // the bit that the protocol reserves for it
};

constexpr ModifierClass modifier_classes[] = {
    {XK_Shift_L, XK_Shift_R, "Shift", ShiftMapIndex},
    {XK_Control_L, XK_Control_R, "Control", ControlMapIndex},
    {XK_Caps_Lock, XK_Caps_Lock, "Caps_Lock", LockMapIndex},
    {XK_Shift_Lock, XK_Shift_Lock, "Shift_Lock", LockMapIndex},
    {XK_Meta_L, XK_Meta_R, "Meta", any_bit},
    {XK_Alt_L, XK_Alt_R, "Alt", any_bit},
    {XK_Super_L, XK_Super_R, "Super", any_bit},
    {XK_Hyper_L, XK_Hyper_R, "Hyper", any_bit},
    {XK_Mode_switch, XK_Mode_switch, "Mode_switch", any_bit},
};

// The result points into the table, so two modifier keysyms are of one class exactly when their
// pointers are equal. Ordinary keysyms and NoSymbol give null.
const ModifierClass* class_of(KeySym keysym)
{
    for (const ModifierClass& candidate : modifier_classes)
        if (keysym == candidate.left || keysym == candidate.right)
            return &candidate;
    return nullptr;
}

// What a key's keysyms make of it, up to the first that is of a second class.
struct Role {
    const ModifierClass* modifier_class = nullptr;
    KeySym modifier = NoSymbol;
    KeySym ordinary = NoSymbol;
    KeySym conflicting = NoSymbol;
};

// Within a class the last keysym wins: "Shift_L Shift_R" leaves Shift_R as the modifier. Stopping
// at a second class keeps the modifier from the first, so "Alt_L Meta_L" yields Alt_L with Meta_L
// conflicting, and the warning can name both.
Role scan(const Keysyms& keysyms)
{
    Role role;
    for (const KeySym keysym : keysyms) {
        const ModifierClass* found = class_of(keysym);
        if (found && role.modifier_class && found != role.modifier_class) {
            role.conflicting = keysym;
            break;
        }
        if (found) {
            role.modifier_class = found;
            role.modifier = keysym;
        } else if (keysym != NoSymbol) {
            role.ordinary = keysym;
        }
    }
    return role;
}

Warning mixed_keysyms(const Role& role)
{
    const auto between = [](KeySym a, KeySym b) {
        return ModifierWarning{"keysymConflictWarning", {keysym_name(a), keysym_name(b)}};
    };
    if (role.modifier_class && role.ordinary != NoSymbol)
        return between(role.ordinary, role.modifier);
    if (role.conflicting != NoSymbol)
        return between(role.modifier, role.conflicting);
    return std::nullopt;
}

Warning unfitting_bits(const Role& role, unsigned mask)
{
    struct ReservedBit {
        int modifier;
        const char *one_keysym, *other_keysym;
    };
    constexpr ReservedBit reserved_bits[] = {{ControlMapIndex, "Control_L", "Control_R"},
                                             {ShiftMapIndex, "Shift_L", "Shift_R"},
                                             {LockMapIndex, "Caps_Lock", "Shift_Lock"}};

    const int home = role.modifier_class ? role.modifier_class->home : any_bit;
    // A reserved bit passes only on a key whose class has it as home. Ordinary keys therefore fail
    // here too: "a" with the Shift bit gets this warning.
    for (const auto& [modifier, one, other] : reserved_bits)
        if (const char* bit = modifier_bit_name(modifier);
            has_modifier(mask, modifier) && home != modifier)
            return {{"badModifiersWarning", {bit, one, other, bit}}};

    // Shift, Lock and Control are 1, 2 and 4, and Mod1Mask is 8, so this catches any of Mod1 to
    // Mod5. Shift_L with Shift and Mod1 has mask 9 and stops here.
    if (home != any_bit && mask >= Mod1Mask)
        return {{"badModifiersWarning2",
                 {keysym_name(role.modifier), modifier_bit_name(home), role.modifier_class->kind}}};
    // Only keys without a home bit can still have several bits here, such as Alt_L on Mod1 and
    // Mod4 (8 + 64 = 72).
    if (std::popcount(mask) > 1)
        return {{"multipleModifiersWarning", {}}};
    if (mask == 0 && role.modifier_class)
        return {{"noModifiersWarning", {keysym_name(role.modifier)}}};
    return std::nullopt;
}

// The first keysym of each of a key's two groups.
Keysyms leading_keysyms(const ModifierKey& key)
{
    Keysyms leading;
    for (const std::size_t column : {0, 2})
        if (column < key.keysyms.size() && key.keysyms[column] != NoSymbol)
            leading.push_back(key.keysyms[column]);
    return leading;
}

// For a key with one bit: that bit means one thing, and that thing is on no other bit.
Warning clash_with_other_keys(const KeyEdit& edit, const Role& role,
                              std::span<const ModifierKey> modifier_keys)
{
    // The mask must have exactly one bit, which find_modifier_warning ensures by returning earlier
    // for none or several. The bit's position is the modifier's row: Mod4Mask, 64, gives 6.
    const int own_bit = std::countr_zero(edit.modifier_mask);
    const KeySym own_keysym = role.modifier_class ? role.modifier : role.ordinary;

    // Held back because a conflict on the key's own bit takes precedence, even if it turns up
    // later in the list. Of several clashes on other bits, the first is kept.
    Warning on_another_bit;
    for (const ModifierKey& other : modifier_keys) {
        // The map still has this key as it was before the edit, which must not count against the
        // edit.
        if (other.keycode == edit.keycode)
            continue;
        for (const KeySym keysym : leading_keysyms(other)) {
            // Without the null test, two ordinary keysyms would both have a null class and pass
            // for alike. As it is, an ordinary key clashes with whatever leading keysym shares its
            // bit.
            const bool alike = role.modifier_class && class_of(keysym) == role.modifier_class;
            std::vector<DialogArgument> arguments = {keysym_name(own_keysym),
                                                     modifier_bit_name(own_bit), other.keycode,
                                                     other.key_name, keysym_name(keysym)};
            if (other.modifier == own_bit && !alike)
                return {{"modifiersConflictWarning", arguments}};
            if (other.modifier != own_bit && alike && !on_another_bit) {
                arguments.emplace_back(modifier_bit_name(other.modifier));
                on_another_bit = {"modifiersConflictWarning2", arguments};
            }
        }
    }
    return on_another_bit;
}

std::vector<ModifierKey> read_modifier_keys(Keyboard& keyboard)
{
    Display* display = XtDisplay(&keyboard);
    const ModifierRows modifiers = read_modifier_rows(display);
    std::vector<ModifierKey> keys;
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        // A keycode on two modifiers gets an entry for each. One whose keysyms can't be read gets
        // an empty list, so it raises no clash.
        for (const KeyCode keycode : modifiers.rows[modifier]) {
            const Key* key = keycode_to_key(keyboard, keycode);
            keys.push_back({modifier, keycode, key ? key->key_name : "???",
                            read_keysyms(display, keycode).value_or(Keysyms())});
        }
    }
    return keys;
}

} // namespace

Warning find_modifier_warning(const KeyEdit& edit, std::span<const ModifierKey> modifier_keys)
{
    const Role role = scan(edit.keysyms);
    if (Warning warning = mixed_keysyms(role))
        return warning;
    if (Warning warning = unfitting_bits(role, edit.modifier_mask))
        return warning;
    if (edit.modifier_mask == 0)
        return std::nullopt;
    return clash_with_other_keys(edit, role, modifier_keys);
}

bool check_modifiers(Keyboard& keyboard, const KeyEdit& edit)
{
    const Warning warning = find_modifier_warning(edit, read_modifier_keys(keyboard));
    // 0 is the first button, "ok"; a different answer holds the edit back.
    return !warning ||
           ask_dialog(keyboard, warning->dialog.c_str(), {"ok", "cancel"}, warning->arguments) == 0;
}

} // namespace tecladix
