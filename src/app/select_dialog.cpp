/*
 * Lets the user choose a keyboard through three linked lists of vendors, models and layouts. A
 * choice in one list refills the lists that depend on it and preselects an entry there, so
 * select_vendor runs select_model, which runs select_layout. What is chosen so far stays in
 * SelectKbdDialog, and OK hands the long name to the callback given at creation. The dialog is
 * built once for its keyboard, and each popup starts the selection again from that keyboard.
 */
#include "app/select_dialog.h"

#include "app/choice_lists.h"
#include "dialogs/close_button.h"
#include "dialogs/lists.h"
#include "dialogs/widget_makers.h"
#include "display/icon_cache.h"
#include "edit/key_menu.h"
#include "keyboards/choice.h"
#include "keyboards/registry.h"

#include <X11/Shell.h>
#include <X11/Xaw/Label.h>

#include <algorithm>

namespace tecladix {

// The last three pointers lead into the lists that vendors() keeps. current_model lies within
// current_vendor->models, and chosen_name within current_model->long_names, so they are set in
// that order and must not be used before the first select_vendor.
struct SelectKbdDialog {
    Keyboard* keyboard;
    KeyboardChosen on_ok;
    Widget shell;
    Widget label2; // the explanation of a guess
    Widget icon_label;
    Widget abort_button;
    ScrolledList vendors_list;
    ScrolledList keyboards_list;
    ScrolledList keymaps_list;
    const KeyboardVendor* current_vendor;
    const KeyboardModel* current_model;
    const char* chosen_name;
};

namespace {

// Built at the first call and kept until the program ends, so a dialog can hold pointers into it
// without owning anything.
const std::vector<KeyboardVendor>& vendors()
{
    static const std::vector<KeyboardVendor> lists = build_keyboard_choice_lists(keyboard_registry);
    return lists;
}

template <typename Element>
std::vector<std::string> names_of(const std::vector<Element>& elements, std::string Element::*name)
{
    std::vector<std::string> names(elements.size());
    std::ranges::transform(elements, names.begin(), name);
    return names;
}

// Where a name stands in a list, or else the top.
std::size_t preselection(const std::vector<std::string>& names, const std::string& wanted)
{
    // An empty list also gives 0, which the callers then use as an index, so each vendor needs a
    // model and each model a layout.
    const auto found = std::ranges::find(names, wanted);
    return found == names.end() ? 0 : found - names.begin();
}

std::string name_on_display(const SelectKbdDialog& dialog)
{
    return make_long_name(dialog.keyboard->vendor, dialog.keyboard->model);
}

void select_layout(SelectKbdDialog& dialog, std::size_t index)
{
    dialog.keymaps_list.highlight(index);
    // long_names and layouts run in parallel, so one index serves both the list on the screen and
    // the long name.
    dialog.chosen_name = dialog.current_model->long_names[index].c_str();
}

void select_model(SelectKbdDialog& dialog, std::size_t index)
{
    const KeyboardModel& model = dialog.current_vendor->models[index];
    dialog.keyboards_list.highlight(index);
    dialog.current_model = &model;

    const std::size_t layout = preselection(model.long_names, name_on_display(dialog));
    // The new layouts go in before select_layout highlights one of them, because XawListChange
    // drops the highlight.
    dialog.keymaps_list.set_items(model.layouts);
    select_layout(dialog, layout);
    dialog.keymaps_list.scroll_list_to(layout, model.layouts.size());

    // The picture depends on the model alone, so a change of layout leaves it as it is.
    const KeyboardIcon picture = get_keyboard_icon(XtDisplay(dialog.shell), *model.first_row);
    set_values(dialog.icon_label, {arg(XtNbitmap, picture.icon), arg(XtNheight, picture.height)});
}

void select_vendor(SelectKbdDialog& dialog, std::size_t index)
{
    dialog.vendors_list.highlight(index);
    dialog.current_vendor = &vendors()[index];
    // The items are replaced first, because the preselection below searches them. They keep the
    // order of the models, so a position in the list is also an index into models.
    dialog.keyboards_list.set_items(
        names_of(dialog.current_vendor->models, &KeyboardModel::model_name));
    select_model(dialog, preselection(dialog.keyboards_list.items(),
                                      before_parenthesis(dialog.keyboard->model)));
}

void select_keyboard_on_display(SelectKbdDialog& dialog)
{
    const std::size_t vendor = preselection(dialog.vendors_list.items(), dialog.keyboard->vendor);
    dialog.vendors_list.scroll_list_to(vendor, vendors().size());
    select_vendor(dialog, vendor);

    // The model's name can mislead: "PC/RT 102 " is listed as a layout of "PC/RT ".
    const std::vector<KeyboardModel>& models = dialog.current_vendor->models;
    // select_vendor has preselected a model by its name. This moves the selection to a model that
    // has the full long name among its layouts; if none has it, the first selection stands.
    // select_model leaves current_vendor alone, so the reference to its models stays good during
    // the loop.
    for (std::size_t model = 0; model < models.size(); ++model)
        if (std::ranges::count(models[model].long_names, name_on_display(dialog)) > 0)
            select_model(dialog, model);
}

void vendor_selected_cb(SelectKbdDialog& dialog, const XawListReturnStruct& selection)
{
    select_vendor(dialog, selection.list_index);
}

void keyboard_model_selected_cb(SelectKbdDialog& dialog, const XawListReturnStruct& selection)
{
    select_model(dialog, selection.list_index);
}

void layout_selected_cb(SelectKbdDialog& dialog, const XawListReturnStruct& selection)
{
    select_layout(dialog, selection.list_index);
}

void selectkbd_abort_cb(SelectKbdDialog& dialog)
{
    // The selection need not be undone, since the next popup starts again from the keyboard on
    // display.
    XtPopdown(dialog.shell);
}

void selectkbd_ok_cb(SelectKbdDialog& dialog)
{
    XtPopdown(dialog.shell);
    // If on_ok destroys the keyboard, discard destroys the shell too, so the popdown comes before
    // this call and nothing may use the dialog after it.
    dialog.on_ok(*dialog.keyboard, dialog.chosen_name);
}

// The shell is a child of the keyboard's parent, so it would otherwise outlive the keyboard.
void discard(SelectKbdDialog& dialog)
{
    XtDestroyWidget(dialog.shell);
}

// The two lists that change begin with the longest item that they can ever show, for their width.
void make_lists(SelectKbdDialog& dialog, Widget parent)
{
    std::string longest_model_name;
    std::string longest_layout_name;
    const auto keep_longer = [](std::string& longest, const std::string& name) {
        if (name.size() > longest.size())
            longest = name;
    };
    for (const KeyboardVendor& vendor : vendors()) {
        for (const KeyboardModel& model : vendor.models) {
            keep_longer(longest_model_name, model.model_name);
            for (const std::string& layout : model.layouts)
                keep_longer(longest_layout_name, layout);
        }
    }

    // The vendors stay the same, so this list gets its full contents here. The other two hold a
    // single entry until select_vendor fills them.
    dialog.vendors_list.create(parent, {"vendorBox", "vendors", "vendorsVp", "vendorsList"},
                               names_of(vendors(), &KeyboardVendor::name),
                               callback<vendor_selected_cb, XawListReturnStruct>(dialog));
    dialog.keyboards_list.create(
        parent, {"keyboardBox", "keyboards", "keyboardsVp", "keyboardsList"}, {longest_model_name},
        callback<keyboard_model_selected_cb, XawListReturnStruct>(dialog));
    dialog.keymaps_list.create(parent, {"keymapBox", "keymaps", "keymapsVp", "keymapsList"},
                               {longest_layout_name},
                               callback<layout_selected_cb, XawListReturnStruct>(dialog));
}

} // namespace

SelectKbdDialog& make_selectkbd_dialog(Keyboard& keyboard, KeyboardChosen on_ok)
{
    Widget shell = create_popup("selectKbd", transientShellWidgetClass, XtParent(&keyboard));
    // The callbacks below refer to this object, so it must keep its address for as long as they
    // can be called.
    auto& dialog = attach<SelectKbdDialog>(shell);
    dialog.keyboard = &keyboard;
    dialog.on_ok = on_ok;
    dialog.shell = shell;
    add_callback(&keyboard, XtNdestroyCallback, callback<discard>(dialog));

    Widget vertical = make_vertical_panes(shell);
    make_label(vertical, "label");
    dialog.label2 = make_label(vertical, "label2", "");
    make_lists(dialog, make_horizontal_panes(vertical));

    Widget buttons = make_button_row(vertical);
    dialog.abort_button = make_button(buttons, "abort", callback<selectkbd_abort_cb>(dialog));
    make_button(buttons, "ok", callback<selectkbd_ok_cb>(dialog));
    make_label(buttons, "spacer", "");
    dialog.icon_label = make_label(buttons, "kbd_icon");
    return dialog;
}

void popup_selectkbd_dialog(Keyboard& keyboard)
{
    SelectKbdDialog& dialog = *keyboard.key_menu->select_kbd_dialog;
    // The label is set before the message is cleared. At a later popup without a new guess the
    // message is empty, and so is the label.
    set_label(dialog.label2, keyboard_guess_message.c_str());
    keyboard_guessed = false;
    keyboard_guess_message.clear();

    // Placing realizes the shell, which gives the lists the heights that scroll_list_to divides.
    // popup_dialog needs the shell's window as well.
    place_dialog(dialog.shell);
    select_keyboard_on_display(dialog);
    popup_dialog(dialog.shell, XtGrabNonexclusive, dialog.abort_button);
}

} // namespace tecladix
