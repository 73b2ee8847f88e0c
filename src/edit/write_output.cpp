/*
 * Saves the keymap as an xmodmap file in the home directory. The callback settles the scope, the
 * path and any overwriting with the user before it takes a snapshot of the server's keymap and the
 * keys' defaults. The text is made from that snapshot alone, plus a header, and is complete before
 * the file is replaced.
 */
#include "edit/write_output.h"

#include "dialogs/ask_dialog.h"
#include "display/info_area.h"
#include "edit/xmodmap_text.h"
#include "keyboards/registry.h"
#include "support/safe_file.h"
#include "support/text.h"

#include <cstdlib>
#include <ctime>

#include <pwd.h>
#include <sys/stat.h>
#include <sys/utsname.h>
#include <unistd.h>

namespace tecladix {
namespace {

// The values follow the order of the buttons in writeQuery: "full" is 0, "partial" 1 and "abort"
// 2. Change both together.
enum Scope : DialogAnswer { all_keys_scope, changed_keys_scope, no_scope };

std::string output_path(std::string_view home)
{
    utsname system{};
    return std::string(home) + (home.ends_with('/') ? "" : "/") + ".xmodmap-" +
           (uname(&system) == 0 ? system.nodename : "");
}

// A link that points nowhere is also something of the user's, hence lstat.
bool may_write(Keyboard& keyboard, const std::string& path)
{
    struct stat existing {};
    return lstat(path.c_str(), &existing) != 0 ||
           ask_dialog(keyboard, "overwriteQuery", {"ok", "cancel"}, {path}) == 0;
}

FileOrigin origin_of(const Keyboard& keyboard)
{
    const std::time_t now = std::time(nullptr);
    const std::string date(or_empty(std::ctime(&now)));
    const passwd* account = getpwuid(getuid());
    // The date is cut at the newline that ctime appends, which would otherwise break the header's
    // comment line. A user without a passwd entry leaves the name unset, and the header then omits
    // it.
    return {make_long_name(keyboard.vendor, keyboard.model), date.substr(0, date.find('\n')),
            account ? std::optional<std::string>(account->pw_name) : std::nullopt};
}

KeymapSnapshot take_snapshot(Keyboard& keyboard)
{
    Display* display = XtDisplay(&keyboard);
    KeymapSnapshot keymap{{}, read_modifier_rows(display), {}};
    int lowest = 0;
    int highest = 0;
    XDisplayKeycodes(display, &lowest, &highest);
    // The counter is an int because the highest keycode can be 255, where an 8-bit KeyCode would
    // wrap to 0 and the loop would never end.
    for (int keycode = lowest; keycode <= highest; ++keycode)
        keymap.keysyms[keycode] = read_keysyms(display, keycode).value_or(Keysyms());
    for (const Key& key : all_keys(keyboard)) {
        if (key.keycode == 0)
            continue;
        keymap.keys.push_back({key.keycode, key.key_name,
                               without_trailing_nosymbols(key.default_keysyms),
                               key.default_modifiers});
    }
    return keymap;
}

void report(Keyboard& keyboard, const FileFailure& failure)
{
    show_failure(keyboard, "Couldn't write " + failure.path + ": " + failure.reason);
}

} // namespace

void write_output_cb(Keyboard& keyboard)
{
    const DialogAnswer scope =
        ask_dialog_plain(keyboard, "writeQuery", {"full", "partial", "abort"});
    if (scope == no_scope) {
        show_message(keyboard, "Aborted.");
        return;
    }
    const std::string_view home = or_empty(std::getenv("HOME"));
    if (home.empty()) {
        // The literal "$HOME" stands in for the directory, so the message still shows a readable
        // path.
        report(keyboard, {output_path("$HOME"), "HOME is not set"});
        return;
    }
    const std::string path = output_path(home);
    if (!may_write(keyboard, path))
        return;

    const KeymapSnapshot keymap = take_snapshot(keyboard);
    const std::string text =
        xmodmap_header(origin_of(keyboard)) +
        (scope == all_keys_scope ? xmodmap_all_keys(keymap) : xmodmap_changed_keys(keymap));
    if (const auto failure = replace_file(path, path + ".BAK", text)) {
        report(keyboard, *failure);
        return;
    }
    // Both text generators leave the modifier map out in this case, but the keysyms have been
    // written, so this message comes in addition to the success dialog.
    if (keymap.modifiers.has_a_keycode_twice())
        show_failure(keyboard, "The modifier map is not saved: it has a key on two modifiers.");
    ask_dialog(keyboard, "wroteFileMessage", {"ok"}, {path});
}

} // namespace tecladix
