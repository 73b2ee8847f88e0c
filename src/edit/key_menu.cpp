/*
 * Builds the popup menu for the key under the pointer, along with the edit dialog that its first
 * entry opens. Each time the menu comes up, the popup callback retitles it for that key and
 * enables or greys out the entries. The entries are bound to the keyboard and not to a key, so a
 * command looks up its key when it runs.
 */
#include "edit/key_menu.h"

#include "display/actions.h"
#include "display/info_area.h"
#include "edit/edit_key_dialog.h"
#include "edit/key_commands.h"
#include "support/text.h"

#include <X11/Xaw/SimpleMenu.h>
#include <X11/Xaw/SmeBSB.h>

namespace tecladix {
namespace {

void set_key_menu_sensitive(const KeyMenu& menu, bool sensitive)
{
    for (Widget entry : menu.entries)
        set_values(entry, {arg(XtNsensitive, sensitive)});
}

void key_menu_popup_cb(Keyboard& keyboard)
{
    KeyMenu& menu = *keyboard.key_menu;
    const Key* key = keyboard.key_under_mouse;
    show_message(keyboard, "");
    end_drag(keyboard);

    // Flipping first leaves the string now on the label untouched and writes the new title into
    // the other one. Keycode 9 on a key named ESC gives " Key ESC (0x09) ".
    menu.menu_title_toggle = !menu.menu_title_toggle;
    std::string& title = menu.titles[menu.menu_title_toggle];
    title = key ? format(" Key %s (0x%02X) ", key->key_name, key->keycode) : "--  No Key  --";
    set_label(menu.shell, title.c_str());
    set_key_menu_sensitive(menu, key != nullptr);
}

void edit_keysyms_cb(Keyboard& keyboard)
{
    if (Key* key = key_to_change(keyboard))
        popup_editkey_dialog(*keyboard.key_menu->edit_key_dialog, *key);
}

} // namespace

KeyMenu& make_key_menu(Keyboard& keyboard)
{
    XawSimpleMenuAddGlobalActions(XtWidgetToApplicationContext(&keyboard));
    auto& menu = attach<KeyMenu>(&keyboard);
    menu.shell =
        create_popup("keyMenu", simpleMenuWidgetClass, &keyboard, {arg(XtNlabel, "keyMenu")});
    add_callback(menu.shell, XtNpopupCallback, callback<key_menu_popup_cb>(keyboard));

    const auto add_entry = [&](const char* name, Callback command) {
        menu.entries.push_back(create_managed(name, smeBSBObjectClass, menu.shell));
        add_callback(menu.entries.back(), XtNcallback, command);
    };
    add_entry("editKeysyms", callback<edit_keysyms_cb>(keyboard));
    add_entry("swapKey", callback<swap_key_cb>(keyboard));
    add_entry("cloneKey", callback<clone_key_cb>(keyboard));
    add_entry("disableKey", callback<disable_key_cb>(keyboard));
    add_entry("restoreKey", callback<restore_key_cb>(keyboard));

    // edit_keysyms_cb dereferences this pointer, so it must be set before the menu can pop up.
    menu.edit_key_dialog = &make_editkey_dialog(keyboard);
    return menu;
}

} // namespace tecladix
