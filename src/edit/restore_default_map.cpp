/*
 * Once the user agrees, rebuilds the keymap from the defaults stored with each key. It finds the
 * range of keycodes, fills a table with one row of keysyms for each keycode as well as a modifier
 * map, and passes both to apply_mapping in a single call.
 */
#include "edit/restore_default_map.h"

#include "dialogs/ask_dialog.h"
#include "display/info_area.h"
#include "edit/apply_mapping.h"
#include "support/diagnostics.h"

#include <algorithm>
#include <cstdlib>

namespace tecladix {

void restore_default_map_cb(Keyboard& keyboard)
{
    if (ask_dialog_plain(keyboard, "restoreQuery", {"yes", "no"}) != 0) {
        show_message(keyboard, "Aborted.");
        return;
    }

    auto keys = all_keys(keyboard);
    // Left in, a 0 would become the lowest keycode and stretch the table down to it.
    std::erase_if(keys, [](const Key& key) { return key.keycode == 0; });
    KeyCode lowest = 255;
    KeyCode highest = 0;
    for (const Key& key : keys) {
        lowest = std::min(lowest, key.keycode);
        highest = std::max(highest, key.keycode);
    }
    if (lowest >= highest)
        std::exit(exit_impossible);

    const int keycode_count = highest - lowest + 1;
    const std::size_t columns = keyboard.keysyms_per_code;
    Keysyms table(keycode_count * columns, NoSymbol);
    ModifierRows modifiers;
    for (const Key& key : keys) {
        // With lowest 8 and four columns, keycode 10 starts at (10 - 8) * 4 = 8.
        std::copy_n(key.default_keysyms.begin(), columns, &table[(key.keycode - lowest) * columns]);
        modifiers.insert(key.keycode, key.default_modifiers);
    }
    if (apply_mapping(keyboard, lowest, table, keycode_count, &modifiers))
        show_message(keyboard, "Keyboard restored to default state.");
}

} // namespace tecladix
