#include "edit/apply_mapping.h"

#include "display/info_area.h"
#include "display/server_state.h"
#include "edit/keysym_lists.h"
#include "support/diagnostics.h"
#include "support/text.h"
#include "support/x_errors.h"

#include <X11/Xproto.h>

#include <algorithm>

namespace tecladix {
namespace {

bool is_mapping_error(const XErrorEvent& error)
{
    return error.request_code == X_ChangeKeyboardMapping ||
           error.request_code == X_SetModifierMapping;
}

bool send_keysyms(Display* display, KeyCode first_keycode, Keysyms keysyms, int keycode_count)
{
    if (keysyms.empty())
        keysyms.assign(keycode_count, NoSymbol);
    else if (keycode_count == 1)
        keysyms = with_last_group_whole(std::move(keysyms));
    const ErrorTrap refusal(display, is_mapping_error);
    XChangeKeyboardMapping(display, first_keycode, static_cast<int>(keysyms.size()) / keycode_count,
                           keysyms.data(), keycode_count);
    return !refusal.sprung();
}

// The server's answer. It refuses some maps with an error instead, such as a keycode in two rows.
int send_modifiers(Display* display, const ModifierRows& modifiers)
{
    std::size_t width = 1;
    for (const auto& row : modifiers.rows)
        width = std::max(width, row.size());
    std::vector<KeyCode> slots(modifier_count * width);
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        std::ranges::copy(modifiers.rows[modifier], &slots[modifier * width]);
    XModifierKeymap map{static_cast<int>(width), slots.data()};

    const ErrorTrap refusal(display, is_mapping_error);
    const int answer = XSetModifierMapping(display, &map);
    return refusal.sprung() ? MappingFailed : answer;
}

bool set_modifier_mapping(Keyboard& keyboard, const ModifierRows& modifiers, const Wait& wait)
{
    // The server may refuse the very map that it has, so that one is not sent.
    Display* display = XtDisplay(&keyboard);
    if (std::ranges::equal(read_modifier_rows(display).rows, modifiers.rows,
                           std::ranges::is_permutation))
        return true;

    int answer = MappingBusy;
    for (const int seconds : {2, 4, 8, 16}) {
        answer = send_modifiers(display, modifiers);
        if (answer != MappingBusy)
            break;
        const std::string plea = format("please release all keys withing %d seconds", seconds);
        show_message(keyboard, plea);
        print_error("%s", plea.c_str());
        repaint(display);
        wait(display, std::chrono::seconds(seconds));
    }

    if (answer == MappingBusy || answer == MappingFailed)
        show_failure(keyboard, "XSetModifierMapping() failed");
    else if (answer != MappingSuccess)
        show_failure(keyboard, format("unknown return code %d from XSetModifierMapping()", answer));
    return answer == MappingSuccess;
}

} // namespace

bool apply_mapping(Keyboard& keyboard, KeyCode first_keycode, Keysyms keysyms, int keycode_count,
                   const ModifierRows* modifiers, const Wait& wait)
{
    if (!send_keysyms(XtDisplay(&keyboard), first_keycode, std::move(keysyms), keycode_count)) {
        show_failure(keyboard, "XChangeKeyboardMapping() failed.");
        return false;
    }
    // The events that announce this change are handled only after the caller's message is up.
    suppress_mapping_message = true;
    return !modifiers || set_modifier_mapping(keyboard, *modifiers, wait);
}

bool redefine_keycode(Keyboard& keyboard, KeyCode keycode, const Keysyms& keysyms,
                      unsigned modifier_mask)
{
    ModifierRows modifiers = read_modifier_rows(XtDisplay(&keyboard));
    modifiers.assign(keycode, modifier_mask);
    return apply_mapping(keyboard, keycode, keysyms, 1, &modifiers);
}

} // namespace tecladix
