#include "edit/edit_key_dialog.h"

#include "dialogs/close_button.h"
#include "dialogs/lists.h"
#include "dialogs/widget_makers.h"
#include "display/info_area.h"
#include "display/server_state.h"
#include "edit/apply_mapping.h"
#include "edit/character_sets.h"
#include "edit/modifier_checks.h"
#include "edit/vendor_keysyms.h"
#include "support/diagnostics.h"
#include "support/text.h"

#include <X11/Shell.h>
#include <X11/Xaw/Box.h>
#include <X11/Xaw/Toggle.h>

#include <algorithm>

namespace tecladix {

// The pending edit is in the widgets: a slot's keysym is the label of its toggle.
struct EditKeyDialog {
    Keyboard* keyboard;
    Key* key; // the one being edited
    Widget shell;
    Widget title_label;
    std::array<Widget, keymap_columns> keysym_toggles; // a radio group, numbered from 1
    std::array<Widget, modifier_count> modifier_toggles;
    ScrolledList keysets_list;
    ScrolledList keysyms_list;
    Widget auto_repeat_button;
    Widget abort_button;
    bool auto_repeat;
};

namespace {

// The toggle of the slot that a chosen keysym goes to; null when the user has turned it off.
Widget current_slot(const EditKeyDialog& dialog)
{
    const std::intptr_t number = current_radio_number(dialog.keysym_toggles[0]);
    return number == 0 ? nullptr : dialog.keysym_toggles[number - 1];
}

void list_character_set(EditKeyDialog& dialog, const CharacterSet& set)
{
    dialog.keysyms_list.set_items(set.is_vendor() ? list_vendor_keysym_names(*dialog.keyboard)
                                                  : list_keysym_names(set));
}

std::size_t position_in_list(EditKeyDialog& dialog, const CharacterSet& set, KeySym keysym)
{
    if (set.is_vendor())
        return vendor_keysym_index(*dialog.keyboard, keysym);
    const auto& names = dialog.keysyms_list.items();
    const char* name = XKeysymToString(keysym);
    return name ? std::ranges::find(names, name) - names.begin() : 0;
}

// Turns both lists to the keysym in the current slot.
void keysym_slot_selected_cb(EditKeyDialog& dialog)
{
    Widget slot = current_slot(dialog);
    if (!slot)
        return;
    const KeySym keysym = XStringToKeysym(get_label(slot));
    const std::optional<std::size_t> row = character_set_of(keysym);
    dialog.keysets_list.scroll_list_to(row.value_or(0), character_sets.size() + 1);
    if (!row) {
        dialog.keysets_list.unhighlight();
        dialog.keysyms_list.set_items({});
        return;
    }
    dialog.keysets_list.highlight(*row);
    list_character_set(dialog, character_sets[*row]);

    const std::size_t position = position_in_list(dialog, character_sets[*row], keysym);
    if (const std::size_t count = dialog.keysyms_list.items().size(); position < count) {
        dialog.keysyms_list.highlight(position);
        dialog.keysyms_list.scroll_list_to(position, count);
    }
}

void keyset_selected_cb(EditKeyDialog& dialog, const XawListReturnStruct& selection)
{
    list_character_set(dialog, character_sets[selection.list_index]);
}

// The Box would refuse a toggle that grew beyond it, so the toggle takes the whole line first.
void set_slot(Widget slot, const char* keysym_name)
{
    XtResizeWidget(slot, XtParent(slot)->core.width, slot->core.height, slot->core.border_width);
    set_label(slot, keysym_name);
}

void keysym_selected_cb(EditKeyDialog& dialog, const XawListReturnStruct& selection)
{
    if (Widget slot = current_slot(dialog))
        set_slot(slot, selection.string);
}

void set_auto_repeat(EditKeyDialog& dialog, bool repeats)
{
    dialog.auto_repeat = repeats;
    set_label(dialog.auto_repeat_button, repeats ? "Yes" : "No");
}

void autorepeat_toggle_cb(EditKeyDialog& dialog)
{
    set_auto_repeat(dialog, !dialog.auto_repeat);
}

void editkey_fill_from_key(EditKeyDialog& dialog)
{
    const Key& key = *dialog.key;
    Display* display = XtDisplay(dialog.shell);
    set_label(dialog.title_label,
              format("Definition of key 0x%02X (%s)", key.keycode, key.key_name).c_str());

    Keysyms keysyms = read_keysyms(display, key.keycode).value_or(Keysyms());
    keysyms.resize(keymap_columns, NoSymbol);
    for (int slot = 0; slot < keymap_columns; ++slot)
        set_slot(dialog.keysym_toggles[slot], name_or_hex(keysyms[slot], "0x", 4).c_str());

    // From the server's map: of two keys with one keycode, only the first has modifier_bits.
    const unsigned mask = read_modifier_rows(display).mask_of(key.keycode);
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        set_values(dialog.modifier_toggles[modifier],
                   {arg(XtNstate, has_modifier(mask, modifier))});

    // No event tells of a change to the auto-repeat flags.
    read_server_state(*dialog.keyboard);
    set_auto_repeat(dialog, key.auto_repeat);

    // Setting a toggle runs its callback, unless it is set already.
    if (current_slot(dialog) == dialog.keysym_toggles[0])
        keysym_slot_selected_cb(dialog);
    else
        set_radio_number(dialog.keysym_toggles[0], 1);
}

KeyEdit pending_edit(const EditKeyDialog& dialog)
{
    Keysyms keysyms;
    for (Widget slot : dialog.keysym_toggles) {
        const char* name = get_label(slot);
        if (keysyms.emplace_back(XStringToKeysym(name)) == NoSymbol && or_empty(name) != "NoSymbol")
            print_error("ERROR: XStringToKeysym(\"%s\") returned 0", name);
    }
    unsigned mask = 0;
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        if (get_value<Boolean>(dialog.modifier_toggles[modifier], XtNstate))
            mask |= 1U << modifier;
    return {dialog.key->keycode, without_trailing_nosymbols(keysyms), mask};
}

void change_auto_repeat(Key& key, bool repeats)
{
    XKeyboardControl control{};
    control.key = key.keycode;
    control.auto_repeat_mode = repeats ? AutoRepeatModeOn : AutoRepeatModeOff;
    XChangeKeyboardControl(XtDisplay(&key), KBKey | KBAutoRepeatMode, &control);
}

void editkey_ok_cb(EditKeyDialog& dialog)
{
    Keyboard& keyboard = *dialog.keyboard;
    const KeyEdit edit = pending_edit(dialog);
    if (!check_modifiers(keyboard, edit))
        return;

    // Down first, or it would cover the plea to let go of the keys.
    XtPopdown(dialog.shell);
    if (!redefine_keycode(keyboard, edit.keycode, edit.keysyms, edit.modifier_mask))
        return;

    // With new keysyms, the server may have made up its own mind about repeating.
    read_server_state(keyboard);
    if (dialog.auto_repeat != dialog.key->auto_repeat)
        change_auto_repeat(*dialog.key, dialog.auto_repeat);
    show_message(keyboard, "Modified.");
}

void editkey_abort_cb(EditKeyDialog& dialog)
{
    XtPopdown(dialog.shell);
    show_message(*dialog.keyboard, "Aborted.");
}

Widget make_keysym_line(Widget box, Widget above)
{
    return create_managed("keysymLine", boxWidgetClass, box,
                          {arg(XtNorientation, XtorientHorizontal), arg(XtNfromVert, above),
                           arg(XtNtop, XawChainTop), arg(XtNbottom, XawChainTop)});
}

// The long names here and in the keysym list only give the widgets their width.
void make_keysym_box(EditKeyDialog& dialog, Widget parent)
{
    Widget box = create_managed("keysymBox", formWidgetClass, parent);
    Widget line = make_label(box, "spacer", "", below(make_label(box, "symsOfCode")));
    Widget toggle = nullptr;
    for (int number = 1; number <= keymap_columns; ++number) {
        line = make_keysym_line(box, line);
        Widget caption = make_label(line, format("keysym%d", number).c_str());
        toggle =
            make_toggle(line, "keysymValue", {caption}, callback<keysym_slot_selected_cb>(dialog),
                        "Greek_IOTAdiaresis", {toggle, number});
        dialog.keysym_toggles[number - 1] = toggle;
    }

    line = make_keysym_line(box, make_label(box, "spacer2", "", below(line)));
    Widget caption = make_label(line, "autoRepeat");
    dialog.auto_repeat_button = make_button(
        line, "autoRepeatValue", callback<autorepeat_toggle_cb>(dialog), {caption}, "Yes");
}

void make_modifier_box(EditKeyDialog& dialog, Widget parent)
{
    constexpr std::array names = {"modShift", "modLock", "modControl", "mod1",
                                  "mod2",     "mod3",    "mod4",       "mod5"};
    Widget box = create_managed("modifierBox", formWidgetClass, parent);
    Widget above = make_label(box, "spacer", "", below(make_label(box, "modifiers")));
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        above = dialog.modifier_toggles[modifier] = make_toggle(box, names[modifier], below(above));
}

} // namespace

EditKeyDialog& make_editkey_dialog(Keyboard& keyboard)
{
    Widget shell = create_popup("editKey", transientShellWidgetClass, &keyboard);
    auto& dialog = attach<EditKeyDialog>(shell);
    dialog.keyboard = &keyboard;
    dialog.shell = shell;

    Widget vertical = make_vertical_panes(shell);
    dialog.title_label = make_label(vertical, "label");

    Widget columns = make_horizontal_panes(vertical);
    make_keysym_box(dialog, columns);
    make_modifier_box(dialog, columns);
    dialog.keysets_list.create(columns, {"keysetBox", "allKeySets", "keysetsVp", "keysets"},
                               keyset_names(),
                               callback<keyset_selected_cb, XawListReturnStruct>(dialog));
    dialog.keysyms_list.create(columns, {"keysetSymsBox", "keySymsOfSet", "keysymsVp", "keysyms"},
                               {"Greek_upsilonaccentdieresis"},
                               callback<keysym_selected_cb, XawListReturnStruct>(dialog));

    Widget buttons = make_button_row(vertical);
    make_button(buttons, "undo", callback<editkey_fill_from_key>(dialog));
    dialog.abort_button = make_button(buttons, "abort", callback<editkey_abort_cb>(dialog));
    make_button(buttons, "ok", callback<editkey_ok_cb>(dialog));
    return dialog;
}

void popup_editkey_dialog(EditKeyDialog& dialog, Key& key)
{
    dialog.key = &key;
    place_dialog(dialog.shell);
    popup_dialog(dialog.shell, XtGrabNonexclusive, dialog.abort_button);
    editkey_fill_from_key(dialog);
}

} // namespace tecladix
