#include "edit/xmodmap_text.h"

#include "edit/keysym_lists.h"
#include "support/text.h"
#include "support/version.h"

#include <X11/Xresource.h>
#include <X11/keysym.h>

#include <algorithm>
#include <utility>

namespace tecladix {
namespace {

using KeysymTable = std::map<KeyCode, Keysyms>;

Keysyms keysyms_of(const KeysymTable& table, KeyCode keycode)
{
    const auto found = table.find(keycode);
    return found == table.end() ? Keysyms() : without_trailing_nosymbols(found->second);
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

// xmodmap knows a modifier's keys only by their keysyms, and looks for those in eight columns.
std::span<const KeySym> searched_columns(const Keysyms& keysyms)
{
    return std::span(keysyms).first(std::min<std::size_t>(keysyms.size(), 8));
}

KeySym identifying_keysym(const KeysymTable& table, KeyCode keycode)
{
    const Keysyms keysyms = keysyms_of(table, keycode);
    for (const KeySym keysym : searched_columns(keysyms))
        if (keysym != NoSymbol)
            return keysym;
    return NoSymbol;
}

// The keys that an "add" or "remove" line takes when it means this one.
std::vector<KeyCode> namesakes(const KeysymTable& table, KeyCode keycode)
{
    const KeySym name = identifying_keysym(table, keycode);
    std::vector<KeyCode> found;
    for (const auto& [other, keysyms] : table)
        if (name != NoSymbol && std::ranges::count(searched_columns(keysyms), name) > 0)
            found.push_back(other);
    return found;
}

bool is_drawn(const KeymapSnapshot& keymap, KeyCode keycode)
{
    return std::ranges::count(keymap.keys, keycode, &KeyLine::keycode) > 0;
}

std::vector<std::string> names_of(const Keysyms& keysyms)
{
    std::vector<std::string> names(std::max<std::size_t>(keysyms.size(), 1), "NoSymbol");
    std::ranges::transform(keysyms, names.begin(), portable_name);
    return names;
}

bool has_new_keysyms(const KeymapSnapshot& keymap, const KeyLine& key)
{
    const auto found = keymap.keysyms.find(key.keycode);
    return found != keymap.keysyms.end() && !means_the_same(found->second, key.default_keysyms);
}

std::string keycode_line(const KeysymTable& table, KeyCode keycode)
{
    constexpr std::size_t tab_width = 8;
    std::string line = format("keycode 0x%02X =", keycode);
    const char* separator = "\t";
    for (const std::string& name : names_of(with_last_group_whole(keysyms_of(table, keycode)))) {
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

    std::string comment =
        format("! The \"%s\" key generates %s", key.key_name.c_str(),
               in_prose(names_of(keysyms_of(keymap.keysyms, key.keycode))).c_str());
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
        for (const KeyCode keycode : modifiers.rows[modifier])
            names.append(" ").append(portable_name(identifying_keysym(table, keycode)));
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

// What "remove" lines leave of a modifier map, as xmodmap holds it: each row in the server's order,
// with a 0 for each key that has gone. Namesakes go too, and must then be added again.
ModifierRows after_removing(ModifierRows modifiers, const ModifierRows& removed,
                            const KeysymTable& table)
{
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        std::ranges::sort(modifiers.rows[modifier]);
        for (const KeyCode keycode : removed.rows[modifier])
            for (const KeyCode taken : namesakes(table, keycode))
                std::ranges::replace(modifiers.rows[modifier], taken, 0);
    }
    return modifiers;
}

// What "add" lines make of that. A key goes into the first hole even if it stands further on.
ModifierRows after_adding(ModifierRows modifiers, const ModifierRows& added,
                          const KeysymTable& table)
{
    for (int modifier = 0; modifier < modifier_count; ++modifier) {
        auto& row = modifiers.rows[modifier];
        for (const KeyCode keycode : added.rows[modifier]) {
            for (const KeyCode taken : namesakes(table, keycode)) {
                const auto place =
                    std::ranges::find_first_of(row, std::array<KeyCode, 2>{0, taken});
                (place == row.end() ? row.emplace_back() : *place) = taken;
            }
        }
    }
    return modifiers;
}

// Whether "add" lines that look in this table complete the modifier map. It does no harm if they
// give a modifier to a keycode that has none and is not on display.
bool adding_works(const KeymapSnapshot& keymap, const ModifierRows& kept, const KeysymTable& table)
{
    const ModifierRows loaded = after_adding(kept, without(keymap.modifiers, kept), table);
    const ModifierRows surplus = without(loaded, keymap.modifiers);
    const auto is_harmed = [&](const KeyLine& key) { return surplus.mask_of(key.keycode) != 0; };
    return !loaded.has_a_keycode_twice() && without(keymap.modifiers, loaded) == ModifierRows() &&
           std::ranges::none_of(keymap.keys, is_harmed);
}

// The table, with a keysym of its own for each key that the "add" lines would otherwise miss or
// mistake. That always works for all keys at once, so begin there and take back every one that can
// be spared: first those not on display, which the file has otherwise no business with.
KeysymTable with_stand_ins(const KeymapSnapshot& keymap, const ModifierRows& kept,
                           const KeysymTable& table)
{
    constexpr KeySym unassigned_keysyms = 0x1FFF0000;
    if (adding_works(keymap, kept, table))
        return table;

    KeysymTable disguised;
    for (const auto& [keycode, keysyms] : table)
        disguised[keycode] = {unassigned_keysyms + keycode};
    for (const bool drawn : {false, true}) {
        for (const auto& [keycode, keysyms] : table) {
            if (is_drawn(keymap, keycode) != drawn)
                continue;
            const Keysyms stand_in = std::exchange(disguised[keycode], keysyms);
            if (!adding_works(keymap, kept, disguised))
                disguised[keycode] = stand_in;
        }
    }
    return disguised;
}

// The lines that complete the modifier map, when xmodmap has `kept` of it and the server `table`.
std::string add_lines(const KeymapSnapshot& keymap, const ModifierRows& kept,
                      const KeysymTable& table)
{
    const KeysymTable disguised = with_stand_ins(keymap, kept, table);
    std::string before;
    std::string after;
    for (const auto& [keycode, keysyms] : table) {
        if (disguised.at(keycode) != keysyms) {
            before += keycode_line(disguised, keycode);
            after += keycode_line(keymap.keysyms, keycode);
        }
    }
    if (!before.empty())
        before.insert(
            0, "! \"add\" finds keys by keysym, so these have one of their own meanwhile.\n");
    return before + modifier_lines("add", without(keymap.modifiers, kept), disguised) + after;
}

// The keysyms once all keys are loaded on a fresh server. What that has on a keycode that was since
// cleared is lost, but only a key with two modifiers' keysyms can spoil the map: the PC's Alt keys.
KeysymTable on_fresh_server(const KeymapSnapshot& keymap)
{
    const KeysymTable alt_keys = {{0x40, {XK_Alt_L, XK_Meta_L}}, {0x6C, {XK_Alt_R, XK_Meta_R}}};
    KeysymTable table = keymap.keysyms;
    for (const auto& [keycode, keysyms] : alt_keys)
        if (table.contains(keycode) && keysyms_of(table, keycode).empty() &&
            keymap.modifiers.mask_of(keycode) == 0 && !is_drawn(keymap, keycode))
            table[keycode] = keysyms;
    return table;
}

// The keysyms once the changed keys are loaded on the default map, which clears the keycodes that
// lie between its keys.
KeysymTable on_default_map(const KeymapSnapshot& keymap)
{
    KeysymTable table = keymap.keysyms;
    if (keymap.keys.empty())
        return table;
    const auto [lowest, highest] = std::ranges::minmax_element(keymap.keys, {}, &KeyLine::keycode);
    for (auto& [keycode, keysyms] : table)
        if (keycode > lowest->keycode && keycode < highest->keycode && !is_drawn(keymap, keycode))
            keysyms.clear();
    return table;
}

constexpr const char* modifiers_left_out =
    "! The modifier map is left out: it has a key on two modifiers, which the server refuses.\n";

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
        keycodes += keycode_line(keymap.keysyms, key.keycode);
    }
    std::string clears;
    for (const char* modifier : modifier_names)
        clears += format("clear %s\n", modifier);

    const char* summary = comments.empty() ? "! This file encodes the default state.\n!\n"
                                           : "! This file makes the following changes:\n!\n";
    return summary + comments + '\n' + keycodes + '\n' +
           (keymap.modifiers.has_a_keycode_twice()
                ? modifiers_left_out
                : clears + '\n' + add_lines(keymap, {}, on_fresh_server(keymap)));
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
            keycodes += keycode_line(keymap.keysyms, key.keycode);
    }
    if (keymap.modifiers.has_a_keycode_twice())
        return keycodes + '\n' + modifiers_left_out;

    const ModifierRows removed = without(default_modifiers, keymap.modifiers);
    const ModifierRows kept = after_removing(default_modifiers, removed, default_keysyms);
    const std::string removes = modifier_lines("remove", removed, default_keysyms);
    const std::string adds = add_lines(keymap, kept, on_default_map(keymap));

    std::string text;
    if (!removes.empty() || !adds.empty())
        text = "! This file presupposes that the keyboard is in the default state, and\n"
               "! may malfunction if it is not.\n!\n";
    if (!removes.empty())
        text += removes + '\n';
    return text + keycodes + '\n' + adds;
}

} // namespace tecladix
