#include "edit/xmodmap_text.h"

#include "edit/keysym_lists.h"
#include "support/text.h"
#include "support/version.h"

#include <X11/Xresource.h>

#include <algorithm>

namespace tecladix {
namespace {

using KeysymTable = std::map<KeyCode, Keysyms>;

Keysyms keysyms_of(const KeysymTable& table, KeyCode keycode)
{
    const auto found = table.find(keycode);
    return found == table.end() ? Keysyms() : found->second;
}

// The file is loaded at login, where xmodmap is unlikely to have our keysym database: a name that
// only the database knows would make it refuse the whole file. Xlib hands those names out as the
// strings of their quarks, and its built-in names from a table.
std::string portable_name(KeySym keysym)
{
    const std::string name = name_or_hex(keysym, "0x", 2);
    const bool from_database =
        XKeysymToString(keysym) == XrmQuarkToString(XrmStringToQuark(name.c_str()));
    return from_database ? format("0x%02lX", keysym) : name;
}

// xmodmap knows a modifier's keys only by their keysyms, in any column.
KeySym identifying_keysym(const KeysymTable& table, KeyCode keycode)
{
    Keysyms keysyms = keysyms_of(table, keycode);
    std::erase(keysyms, NoSymbol);
    return keysyms.empty() ? NoSymbol : keysyms.front();
}

std::vector<std::string> names_of(const KeymapSnapshot& keymap, const KeyLine& key)
{
    const Keysyms keysyms = without_trailing_nosymbols(keysyms_of(keymap.keysyms, key.keycode));
    std::vector<std::string> names(std::max<std::size_t>(keysyms.size(), 1), "NoSymbol");
    std::ranges::transform(keysyms, names.begin(), portable_name);
    return names;
}

bool has_new_keysyms(const KeymapSnapshot& keymap, const KeyLine& key)
{
    const auto found = keymap.keysyms.find(key.keycode);
    return found != keymap.keysyms.end() && !means_the_same(found->second, key.default_keysyms);
}

std::string keycode_line(const KeymapSnapshot& keymap, const KeyLine& key)
{
    constexpr std::size_t tab_width = 8;
    std::string line = format("keycode 0x%02X =", key.keycode);
    const char* separator = "\t";
    for (const std::string& name : names_of(keymap, key)) {
        line += separator + name;
        separator = name.size() < tab_width ? "\t\t" : "\t";
    }
    return line + '\n';
}

// "a", "a and A", "a, A, and b"
std::string in_prose(std::vector<std::string> names)
{
    if (names.size() > 1)
        names.back().insert(0, "and ");
    return join(names, names.size() > 2 ? ", " : " ");
}

// A comment on how a key differs from its default, or "".
std::string change_comment(const KeymapSnapshot& keymap, const KeyLine& key)
{
    const unsigned mask = keymap.modifiers.mask_of(key.keycode);
    const bool has_new_modifiers = mask != key.default_modifiers;
    if (!has_new_modifiers && !has_new_keysyms(keymap, key))
        return "";

    std::string comment = format("! The \"%s\" key generates %s", key.key_name.c_str(),
                                 in_prose(names_of(keymap, key)).c_str());
    const auto modifiers = names_of_modifiers(mask);
    if (has_new_modifiers && modifiers.empty())
        comment += ", and has no modifiers";
    else if (has_new_modifiers)
        comment += format(", and the %s modifier%s", join(modifiers, "/").c_str(),
                          modifiers.size() > 1 ? "s" : "");
    return comment + '\n';
}

// "add" or "remove" lines.
std::string modifier_lines(const char* verb, const ModifierRows& modifiers,
                           const KeysymTable& table)
{
    std::string lines;
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        std::string names;
        for (const KeyCode keycode : modifiers.rows[modifier]) {
            const KeySym keysym = identifying_keysym(table, keycode);
            if (keysym == NoSymbol)
                lines += format("! Cannot %s keycode 0x%02X (%s): it has no keysym.\n", verb,
                                keycode, modifier_names[modifier]);
            else
                names.append(" ").append(portable_name(keysym));
        }
        if (!names.empty())
            lines += format("%-6s %-8s=%s\n", verb, modifier_names[modifier], names.c_str());
    }
    return lines;
}

ModifierRows without(ModifierRows modifiers, const ModifierRows& others)
{
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        for (const KeyCode keycode : others.rows[modifier])
            std::erase(modifiers.rows[modifier], keycode);
    return modifiers;
}

// What "remove" lines leave of a modifier map: they also take the keys that share a keysym with a
// removed one, which must then be added again.
ModifierRows after_removing(ModifierRows modifiers, const ModifierRows& removed,
                            const KeysymTable& table)
{
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        for (const KeyCode keycode : removed.rows[modifier]) {
            const KeySym keysym = identifying_keysym(table, keycode);
            std::erase_if(modifiers.rows[modifier], [&](KeyCode other) {
                return std::ranges::count(keysyms_of(table, other), keysym) > 0;
            });
        }
    }
    return modifiers;
}

} // namespace

std::string xmodmap_header(const FileOrigin& origin)
{
    constexpr std::size_t longest_name_on_first_line = 40;
    return format("!\n! This is an `xmodmap' input file for %s%s keyboards.\n"
                  "! Automatically generated on %s%s with\n! %s.\n! %s\n!\n",
                  origin.keyboard_name.size() > longest_name_on_first_line ? "\n!   " : "",
                  origin.keyboard_name.c_str(), origin.date.c_str(),
                  origin.user ? (" by " + *origin.user).c_str() : "", short_version().c_str(),
                  web_page);
}

std::string xmodmap_all_keys(const KeymapSnapshot& keymap)
{
    std::string comments;
    std::string keycodes;
    for (const KeyLine& key : keymap.keys) {
        comments += change_comment(keymap, key);
        keycodes += keycode_line(keymap, key);
    }
    std::string clears;
    for (const char* modifier : modifier_names)
        clears += format("clear %s\n", modifier);

    const char* summary = comments.empty() ? "! This file encodes the default state.\n!\n"
                                           : "! This file makes the following changes:\n!\n";
    return summary + comments + '\n' + keycodes + '\n' + clears + '\n' +
           modifier_lines("add", keymap.modifiers, keymap.keysyms);
}

std::string xmodmap_changed_keys(const KeymapSnapshot& keymap)
{
    ModifierRows default_modifiers;
    KeysymTable default_keysyms;
    std::string keycodes;
    for (const KeyLine& key : keymap.keys) {
        default_modifiers.insert(key.keycode, key.default_modifiers);
        default_keysyms.try_emplace(key.keycode, key.default_keysyms);
        if (has_new_keysyms(keymap, key))
            keycodes += keycode_line(keymap, key);
    }
    const ModifierRows removed = without(default_modifiers, keymap.modifiers);
    const ModifierRows kept = after_removing(default_modifiers, removed, default_keysyms);
    const std::string removes = modifier_lines("remove", removed, default_keysyms);
    const std::string adds = modifier_lines("add", without(keymap.modifiers, kept), keymap.keysyms);

    std::string text;
    if (!removes.empty() || !adds.empty())
        text = "! This file presupposes that the keyboard is in the default state, and\n"
               "! may malfunction if it is not.\n!\n";
    if (!removes.empty())
        text += removes + '\n';
    return text + keycodes + '\n' + adds;
}

} // namespace tecladix
