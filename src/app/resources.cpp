/*
 * Supplies the command-line options and the built-in defaults that main hands to the toolkit at
 * start-up. Options become entries in the resource database; the fallback strings join it only
 * when no application defaults file is found. Widgets then look up their colours, fonts, spacing
 * and texts by name, so a widget renamed in the code loses its entries here: "*buttons.quit.label"
 * serves the button that make_buttons calls "quit". In the texts a doubled backslash leaves \n for
 * the resource parser, which turns it into a line break. The list must end with the null pointer,
 * by which the toolkit finds its end.
 */
#include "app/resources.h"

namespace tecladix {
namespace {

// Describes an option whose value is the next word on the command line: "-kbd L101" stores L101
// under "*Keyboard.keyboard". The toolkit takes both words out of argv, so that main sees only
// what no option claimed and can treat the first such word as a request for help or a mistake. An
// option that comes last, with no value after it, stays in argv and so is reported by main as
// unknown.
XrmOptionDescRec option(const char* name, const char* resource)
{
    // Xlib declares these fields as plain char pointers, hence the casts; the texts are string
    // literals and must not be written to. Only the pointers are stored, so a name built at run
    // time would have to outlive the table. The last field is a fixed value for options that take
    // no argument, and has no use with XrmoptionSepArg.
    return {const_cast<char*>(name), const_cast<char*>(resource), XrmoptionSepArg, nullptr};
}

} // namespace

// The colour and font options take the place of the toolkit's own of the same names.
std::span<XrmOptionDescRec> option_table()
{
    // Static because the caller gets a view of the table, not a copy. The long and short spellings
    // of an option share one resource, so when both are given the later one wins. Xlib puts the
    // program's name before each resource: "-bg red" becomes "tecladix*Background: red" for a
    // program run as tecladix. A match by name beats one by class at the first component, so this
    // overrides even the longer "Tecladix*Command.background" of the fallbacks. The keycapFont and
    // gutterWidth entries are bound to Key widgets inside a Keyboard, so "-fn" leaves the fonts of
    // buttons and dialogs alone.
    static XrmOptionDescRec table[] = {
        option("-foreground", "*Foreground"),
        option("-background", "*Background"),
        option("-fg", "*Foreground"),
        option("-bg", "*Background"),
        option("-gutterwidth", "*Keyboard.Key.gutterWidth"),
        option("-gw", "*Keyboard.Key.gutterWidth"),
        option("-font", "*Keyboard.Key.keycapFont"),
        option("-fn", "*Keyboard.Key.keycapFont"),
        option("-keyboard", "*Keyboard.keyboard"),
        option("-kbd", "*Keyboard.keyboard"),
    };
    // The span takes its length from the array, now 10 entries, and main passes on both pointer
    // and size, so a new option needs only a new row. The elements are not const because the
    // toolkit's parameter is a pointer to writable records.
    return table;
}

// clang-format off
String fallback_resources[] = {
    // Colours
    "Tecladix*Foreground:                         black",
    "Tecladix*borderColor:                        black",
    "Tecladix*background:                         gray88",
    "Tecladix*Command.background:                 gray93",
    "Tecladix*MenuButton.background:              gray93",
    "Tecladix*Toggle.background:                  gray93",
    "Tecladix*Key.background:                     gray93",
    "Tecladix*Key.highlight:                      white",
    "Tecladix*editKey*label.foreground:           gray93",
    "Tecladix*editKey*label.background:           black",
    "Tecladix*editKey*Toggle.background:          gray88",
    "Tecladix*editKey*Viewport*background:        gray93",
    "Tecladix*editKey*autoRepeatValue.background: gray88",
    "Tecladix*selectKbd*label.foreground:         gray93",
    "Tecladix*selectKbd*label.background:         black",
    "Tecladix*selectKbd*kbd_icon.foreground:      black",
    "Tecladix*selectKbd*kbd_icon.background:      gray99",
    "Tecladix*selectKbd*Viewport*background:      gray93",

    // Borders and spacing of the main window
    "*Paned*showGrip:                 false",
    "*Paned.borderWidth:              0",
    "*Paned.internalBorderWidth:      0",
    "*buttons.borderWidth:            0",
    "*info.borderWidth:               0",
    "*Keyboard.borderWidth:           0",
    "*Key.borderWidth:                1",
    "*horizontal.internalBorderWidth: 0",
    "*info.defaultDistance:           0",
    "*info.labels.defaultDistance:    1",
    "*info.labels.borderWidth:        0",
    "*info.line.vSpace:               0",
    "*info.line.borderWidth:          0",
    "*Label*internalWidth:            3",
    "*Label*internalHeight:           0",
    "*Label.borderWidth:              0",

    // Layout of the edit dialog
    "*editKey*Viewport.borderWidth:                1",
    "*editKey*Viewport.forceBars:                  true",
    "*editKey*Viewport.allowVert:                  true",
    "*editKey*List.defaultColumns:                 1",
    "*editKey*List.forceColumns:                   true",
    "*editKey*Toggle*internalWidth:                3",
    "*editKey*Toggle*internalHeight:               3",
    "*editKey*Toggle*vertDistance:                 0",
    "*editKey*Toggle.borderWidth:                  0",
    "*editKey*keysymLine.borderWidth:              0",
    "*editKey*label.internalHeight:                5",
    "*editKey*keysymBox*defaultDistance:           0",
    "*editKey*keysymLine.vSpace:                   0",
    "*editKey*keysymBox*Label.internalHeight:      0",
    "*editKey*keysymBox*symsOfCode.internalWidth:  15",
    "*editKey*keysymBox*symsOfCode.internalHeight: 5",
    "*editKey*Toggle*internalHeight:               1",
    "*editKey*spacer.height:                       5",
    "*editKey*autoRepeatValue.internalHeight:      0",
    "*editKey*autoRepeatValue.shapeStyle:          rectangle",
    "*editKey*autoRepeatValue.borderWidth:         0",
    "*editKey*modifierBox*internalHeight:          1",
    "*editKey*List.internalWidth:                  5",
    "*editKey*List.columnSpacing:                  10",
    "*editKey*List.rowSpacing:                     0",

    // Layout of the selection dialog
    "*selectKbd*Viewport.borderWidth:             1",
    "*selectKbd*Viewport.forceBars:               true",
    "*selectKbd*Viewport.allowVert:               true",
    "*selectKbd*Viewport.height:                  150",
    "*selectKbd*List.defaultColumns:              1",
    "*selectKbd*List.forceColumns:                true",
    "*selectKbd*label.internalHeight:             5",
    "*selectKbd*List.internalWidth:               2",
    "*selectKbd*List.columnSpacing:               5",
    "*selectKbd*List.rowSpacing:                  0",
    "*selectKbd*vendorBox*Label.internalWidth:    20",
    "*selectKbd*vendorBox*Label.internalHeight:   3",
    "*selectKbd*keyboardBox*Label.internalWidth:  20",
    "*selectKbd*keyboardBox*Label.internalHeight: 3",
    "*selectKbd*keymapBox*Label.internalWidth:    20",
    "*selectKbd*keymapBox*Label.internalHeight:   3",
    "*selectKbd*label2.allowResize:               true",
    "*selectKbd*label2.internalWidth:             30",
    "*selectKbd*kbd_icon.justify:                 center",
    "*selectKbd*spacer.width:                     120",
    "*selectKbd*kbd_icon.internalWidth:           0",
    "*selectKbd*kbd_icon.internalHeight:          0",
    "*selectKbd*kbd_icon.height:                  30",
    "*selectKbd*kbd_icon.allowResize:             true",

    // Shape and size of buttons
    "*buttons.defaultDistance:           1",
    "*Command.shapeStyle:                oval",
    "*buttons.MenuButton.shapeStyle:     oval",
    "*Command.internalWidth:             5",
    "*buttons.MenuButton.internalWidth:  5",
    "*buttons.MenuButton.internalHeight: 1",
    "*Command.internalHeight:            1",
    "*Command.borderWidth:               1",
    "*buttons.MenuButton.borderWidth:    1",
    "*keyboardMenu*leftMargin:           15",
    "*keyboardMenu*rightMargin:          15",

    // Fonts. The message lines need ISO 8859-1 for the copyright sign.
    "*labels.Label.font:            *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*Label.font:                   *-courier-medium-r-*-*-*-120-*-*-*-*-*-*",
    "*info*message.font:            *-helvetica-medium-r-*-*-*-100-*-*-iso8859-1",
    "*info*message2.font:           *-helvetica-medium-r-*-*-*-100-*-*-iso8859-1",
    "*Command.font:                 *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*keyMenu*font:                 *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*keyMenu.menuLabel.font:       *-helvetica-bold-o-*-*-*-120-*-*-*-*-*-*",
    "*modifiers*label.font:         *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*modifiers*Toggle.font:        *-helvetica-bold-r-*-*-*-120-*-*-*-*-*-*",
    "*modifiers*Command.font:       *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*buttons.MenuButton.font:      *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*buttons.Command.font:         *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*keyboardMenu*font:            *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*editKey*buttons*font:         *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*editKey*label.font:           *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*editKey*Label.font:           *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*editKey*Toggle.font:          *-helvetica-medium-r-*-*-*-100-*-*-*-*-*-*",
    "*editKey*List*font:            *-helvetica-medium-r-*-*-*-120-*-*-*-*-*-*",
    "*editKey*autoRepeatValue.font: *-helvetica-medium-r-*-*-*-100-*-*-*-*-*-*",
    "*selectKbd*buttons*font:       *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*selectKbd*label.font:         *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*selectKbd*Label.font:         *-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*",
    "*selectKbd*Toggle.font:        *-helvetica-medium-r-*-*-*-100-*-*-*-*-*-*",
    "*selectKbd*List*font:          *-helvetica-medium-r-*-*-*-120-*-*-*-*-*-*",
    "*selectKbd*label2.font:        *-helvetica-medium-r-*-*-*-120-*-*-*-*-*-*",

    // Titles and labels
    "*editKey.title:                        Edit Key",
    "*selectKbd.title:                      Select Keyboard",
    "*writeQuery.title:                     Question",
    "*restoreQuery.title:                   Question",
    "*overwriteQuery.title:                 Question",
    "*wroteFileMessage.title:               Message",
    "*buttons.quit.label:                   Quit",
    "*buttons.focus.label:                  Type At Window",
    "*buttons.keyboard.label:               Select Keyboard",
    "*buttons.restore.label:                Restore Default Map",
    "*buttons.write.label:                  Write Output",
    "*keyMenu.editKeysyms.label:            Edit KeySyms of Key",
    "*keyMenu.swapKey.label:                Exchange Keys",
    "*keyMenu.cloneKey.label:               Duplicate Key",
    "*keyMenu.disableKey.label:             Disable Key",
    "*keyMenu.restoreKey.label:             Restore Key to Default",
    "*editKey*keysym1.label:                KeySym 1:",
    "*editKey*keysym2.label:                KeySym 2:",
    "*editKey*keysym3.label:                KeySym 3:",
    "*editKey*keysym4.label:                KeySym 4:",
    "*editKey*keysym5.label:                KeySym 5:",
    "*editKey*keysym6.label:                KeySym 6:",
    "*editKey*keysym7.label:                KeySym 7:",
    "*editKey*keysym8.label:                KeySym 8:",
    "*editKey*autoRepeat.label:             AutoRepeat:",
    "*editKey*symsOfCode.label:             KeySyms of KeyCode:",
    "*editKey*modifiers.label:              Modifiers:",
    "*editKey*allKeySets.label:             Character Set:",
    "*editKey*keySymsOfSet.label:           KeySym:",
    "*editKey*modifierBox.modShift.label:   Shift",
    "*editKey*modifierBox.modControl.label: Control",
    "*editKey*modifierBox.modLock.label:    Lock",
    "*selectKbd*vendors.label:              Vendors:",
    "*selectKbd*keyboards.label:            Keyboards:",
    "*selectKbd*keymaps.label:              Layouts:",
    "*selectKbd*label.label:                Select a Keyboard and Layout:",
    "*TransientShell*Paned.borderWidth:     0",

    // Fonts of the named dialogs
    "*writeQuery*label.font:                  *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*restoreQuery*label.font:                *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*overwriteQuery*label.font:              *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*wroteFileMessage*label.font:            *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*noKeysymDBError*label.font:             *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*unknownKeysymDBError*label.font:        *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*magicKeyError*label.font:               *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*keysymConflictWarning*label.font:       *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*badModifiersWarning*label.font:         *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*badModifiersWarning2*label.font:        *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*multipleModifiersWarning*label.font:    *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*noModifiersWarning*label.font:          *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*modifiersConflictWarning*label.font:    *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*modifiersConflictWarning2*label.font:   *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*writeQuery*Command.font:                *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*restoreQuery*Command.font:              *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*overwriteQuery*Command.font:            *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*wroteFileMessage*Command.font:          *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*noKeysymDBError*Command.font:           *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*unknownKeysymDBError*Command.font:      *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*magicKeyError*Command.font:             *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*keysymConflictWarning*Command.font:     *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*badModifiersWarning*Command.font:       *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*badModifiersWarning2*Command.font:      *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*multipleModifiersWarning*Command.font:  *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*noModifiersWarning*Command.font:        *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*modifiersConflictWarning*Command.font:  *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",
    "*modifiersConflictWarning2*Command.font: *-helvetica-bold-r-*-*-*-140-*-*-*-*-*-*",

    // Texts of the named dialogs
    "*writeQuery*label.label: "
        "\\nWrite an xmodmap file for all keys, or only"
        "\\nfor keys which differ from the default?",
    "*writeQuery*full.label:                  All Keys",
    "*writeQuery*partial.label:               Changed Keys",
    "*writeQuery*abort.label:                 Cancel",
    "*restoreQuery*label.label: "
        "\\nRestore Default Keymap?"
        "\\n\\nIf you are not really using the kind of keyboard"
        "\\nthat is displayed, you will lose big.",
    "*restoreQuery*yes.label:                 Restore",
    "*restoreQuery*no.label:                  Cancel",
    "*overwriteQuery*label.label: "
        "\\nOverwrite file %s?",
    "*wroteFileMessage*label.label: "
        "\\nWrote output to the file"
        "\\n         %s"
        "\\n\\nYou should modify your login script to contain a line like"
        "\\n\\n         xmodmap ~/.xmodmap-`uname -n`"
        "\\n\\n(those are backquotes.)"
        "\\n",
    "*noKeysymDBError.title:                  Error",
    "*unknownKeysymDBError.title:             Error",
    "*noKeysymDBError*label.label: "
        "\\nThe vendor-specific keysym file %s does not exist."
        "\\nYou can override this location with the $XKEYSYMDB environment variable.",
    "*unknownKeysymDBError*label.label: "
        "\\nDon't know where to find the vendor-specific keysym file."
        "\\nSet the $XKEYSYMDB environment variable to point to it."
        "\\nOn many systems this file is found in /usr/lib/X11/XKeysymDB.",
    "*noKeysymDBError*ok.label:               Ok",
    "*unknownKeysymDBError*ok.label:          Ok",
    "*magicKeyError.title:                    Error",
    "*magicKeyError*label.label: "
        "\\nThis key does not have a keycode: it is interpreted specially by"
        "\\nthe X server.  You cannot change its behavior with this program.",
    "*magicKeyError*ok.label:                 Ok",
    "*keysymConflictWarning.title:            Error",
    "*keysymConflictWarning*label.label: "
        "\\nThis key generates both the keysyms %s and %s."
        "\\nThese keysyms have incompatible semantics; it does not make sense"
        "\\nto attach them both to the same key (the behavior is undefined.)",
    "*keysymConflictWarning*ok.label:         Do It Anyway",
    "*keysymConflictWarning*cancel.label:     Cancel",
    "*badModifiersWarning.title:              Error",
    "*badModifiersWarning*label.label: "
        "\\nThe semantics of the modifier bits ModShift, ModLock, and ModControl"
        "\\nare predefined.  It does not make sense to assign Mod%s to any"
        "\\nkeysym other than %s or %s."
        "\\n\\nIf you want to make this key be a %s key, change its keysym as well.",
    "*badModifiersWarning*ok.label:           Do It Anyway",
    "*badModifiersWarning*cancel.label:       Cancel",
    "*badModifiersWarning2.title:             Error",
    "*badModifiersWarning2*label.label: "
        "\\nThe semantics of the Shift, Control, and Lock keysyms are predefined."
        "\\nIt does not make sense to assign any modifier bit to %s other than Mod%s."
        "\\nIf you want this to be a %s key, use the appropriate modifier bit."
        "\\nIf you want this key to do something else, you must change its keysym.",
    "*badModifiersWarning2*ok.label:          Do It Anyway",
    "*badModifiersWarning2*cancel.label:      Cancel",
    "*multipleModifiersWarning.title:         Error",
    "*multipleModifiersWarning*label.label: "
        "\\nThis key is generating more than one modifier bit."
        "\\nThe behavior of that is undefined.",
    "*multipleModifiersWarning*ok.label:      Do It Anyway",
    "*multipleModifiersWarning*cancel.label:  Cancel",
    "*noModifiersWarning.title:               Warning",
    "*noModifiersWarning*label.label: "
        "\\nThis key generates the keysym %s, but no modifier bits."
        "\\nThis means that this key won't do anything in most applications.",
    "*noModifiersWarning*ok.label:            Ok",
    "*noModifiersWarning*cancel.label:        Cancel",
    "*modifiersConflictWarning.title:         Error",
    "*modifiersConflictWarning*label.label: "
        "\\nThis key generates the keysym %s, plus the modifier bit Mod%s."
        "\\nHowever, this bit is also generated by key 0x%02X (%s), which has"
        "\\nthe keysym %s."
        "\\n\\nThese two keysyms have different semantics; therefore, they cannot"
        "\\nshare the same modifier bit (the behavior is undefined.)"
        "\\n\\nIf you want these two keys to have different behavior, change one of"
        "\\nthem to use some otherwise-unallocated modifier bit."
        "\\n\\nIf you want these two keys to have the same behavior, they must have"
        "\\nboth the same modifier bits, and the same (or compatible) keysyms."
        "\\n\\nFor example, Meta_L and Meta_R are compatible keysyms, because"
        "\\nthey are both Meta keys; however, Meta_L and Mode_switch are not"
        "\\ncompatible, because a Meta key and a Mode_switch key are supposed"
        "\\nto do quite different things; if they share the same modifier bit, then"
        "\\napplications cannot tell them apart.",
    "*modifiersConflictWarning*ok.label:      Do It Anyway",
    "*modifiersConflictWarning*cancel.label:  Cancel",
    "*modifiersConflictWarning2.title:        Error",
    "*modifiersConflictWarning2*label.label: "
        "\\nThis key generates the keysym %s, plus the modifier bit Mod%s."
        "\\nHowever, key 0x%02X (%s) generates the keysym %s plus the"
        "\\nmodifier bit Mod%s.  Since these two keys have the same semantics,"
        "\\nthey should have the same modifier bits."
        "\\n\\nIf you want these two keys to have different behavior, you must"
        "\\nchange one of them to generate a different keysym as well as a"
        "\\ndifferent modifier bit.",
    "*modifiersConflictWarning2*ok.label:     Do It Anyway",
    "*modifiersConflictWarning2*cancel.label: Cancel",

    // Spacing of the named dialogs
    "*noKeysymDBError*label.internalWidth:            20",
    "*noKeysymDBError*label.internalHeight:           0",
    "*noKeysymDBError*buttons.hSpace:                 20",
    "*noKeysymDBError*buttons.vSpace:                 20",
    "*unknownKeysymDBError*label.internalWidth:       20",
    "*unknownKeysymDBError*label.internalHeight:      0",
    "*unknownKeysymDBError*buttons.hSpace:            20",
    "*unknownKeysymDBError*buttons.vSpace:            20",
    "*magicKeyError*label.internalWidth:              20",
    "*magicKeyError*label.internalHeight:             0",
    "*magicKeyError*buttons.hSpace:                   20",
    "*magicKeyError*buttons.vSpace:                   20",
    "*restoreQuery*label.internalWidth:               20",
    "*restoreQuery*label.internalHeight:              0",
    "*restoreQuery*buttons.hSpace:                    20",
    "*restoreQuery*buttons.vSpace:                    20",
    "*overwriteQuery*label.internalWidth:             20",
    "*overwriteQuery*label.internalHeight:            0",
    "*overwriteQuery*buttons.hSpace:                  20",
    "*overwriteQuery*buttons.vSpace:                  20",
    "*wroteFileMessage*label.internalWidth:           20",
    "*wroteFileMessage*label.internalHeight:          0",
    "*wroteFileMessage*buttons.hSpace:                20",
    "*wroteFileMessage*buttons.vSpace:                20",
    "*writeQuery*label.internalWidth:                 20",
    "*writeQuery*label.internalHeight:                0",
    "*writeQuery*buttons.hSpace:                      20",
    "*writeQuery*buttons.vSpace:                      20",
    "*keysymConflictWarning*label.internalWidth:      20",
    "*keysymConflictWarning*label.internalHeight:     0",
    "*keysymConflictWarning*buttons.hSpace:           20",
    "*keysymConflictWarning*buttons.vSpace:           20",
    "*badModifiersWarning*label.internalWidth:        20",
    "*badModifiersWarning*label.internalHeight:       0",
    "*badModifiersWarning*buttons.hSpace:             20",
    "*badModifiersWarning*buttons.vSpace:             20",
    "*badModifiersWarning2*label.internalWidth:       20",
    "*badModifiersWarning2*label.internalHeight:      0",
    "*badModifiersWarning2*buttons.hSpace:            20",
    "*badModifiersWarning2*buttons.vSpace:            20",
    "*multipleModifiersWarning*label.internalWidth:   20",
    "*multipleModifiersWarning*label.internalHeight:  0",
    "*multipleModifiersWarning*buttons.hSpace:        20",
    "*multipleModifiersWarning*buttons.vSpace:        20",
    "*noModifiersWarning*label.internalWidth:         20",
    "*noModifiersWarning*label.internalHeight:        0",
    "*noModifiersWarning*buttons.hSpace:              20",
    "*noModifiersWarning*buttons.vSpace:              20",
    "*modifiersConflictWarning*label.internalWidth:   20",
    "*modifiersConflictWarning*label.internalHeight:  0",
    "*modifiersConflictWarning*buttons.hSpace:        20",
    "*modifiersConflictWarning*buttons.vSpace:        20",
    "*modifiersConflictWarning2*label.internalWidth:  20",
    "*modifiersConflictWarning2*label.internalHeight: 0",
    "*modifiersConflictWarning2*buttons.hSpace:       20",
    "*modifiersConflictWarning2*buttons.vSpace:       20",

    nullptr,
};
// clang-format on

} // namespace tecladix
