#include "display/server_state.h"

#include "display/description.h"
#include "display/info_area.h"
#include "display/presses.h"
#include "support/keymap.h"

namespace tecladix {
namespace {

// The protocol's key vectors hold keycode k in bit k % 8 of byte k / 8.
KeycodeSet to_keycode_set(std::span<const char, 32> vector)
{
    KeycodeSet keycodes;
    for (std::size_t keycode = 0; keycode < keycodes.size(); ++keycode)
        keycodes[keycode] = (vector[keycode / 8] >> keycode % 8 & 1) != 0;
    return keycodes;
}

void clear_modifier_bits(Keyboard& keyboard)
{
    keyboard.modifier_keys.reset();
    for (Key& key : all_keys(keyboard))
        key.modifier_bits = 0;
}

bool next_event_is_mapping_notify(Display* display)
{
    if (XEventsQueued(display, QueuedAfterReading) == 0)
        return false;
    XEvent next;
    XPeekEvent(display, &next);
    return next.type == MappingNotify;
}

// Selects nothing, so that looking through the queue leaves it as it is.
Bool note_pending_mapping_notify(Display* /*display*/, XEvent* event, XPointer pending)
{
    if (event->type == MappingNotify)
        *pending = True;
    return False;
}

bool mapping_notify_is_pending(Display* display)
{
    XSync(display, False);
    char pending = False;
    XEvent unused;
    XCheckIfEvent(display, &unused, note_pending_mapping_notify, &pending);
    return pending;
}

} // namespace

bool suppress_mapping_message = false;

void watch_mapping_changes(Display* display)
{
    XKeyEvent any_key{};
    any_key.display = display;
    XLookupKeysym(&any_key, 0);

    // The toolkit has a table of its own, which it would fetch in the middle of the first key
    // press.
    KeyCode first_keycode = 0;
    int columns = 0;
    XtGetKeysymTable(display, &first_keycode, &columns);
}

void read_server_state(Keyboard& keyboard)
{
    clear_modifier_bits(keyboard);
    const ModifierRows modifiers = read_modifier_rows(XtDisplay(&keyboard));
    for (const auto& row : modifiers.rows) {
        for (const KeyCode keycode : row) {
            if (Key* key = keycode_to_key(keyboard, keycode)) {
                key->modifier_bits = modifiers.mask_of(keycode);
                keyboard.modifier_keys.set(keycode);
            }
        }
    }

    XKeyboardState control{};
    XGetKeyboardControl(XtDisplay(&keyboard), &control);
    const KeycodeSet repeating = to_keycode_set(control.auto_repeats);
    for (Key& key : all_keys(keyboard))
        key.auto_repeat = repeating[key.keycode];
}

void mapping_notify_handler(Keyboard& keyboard, XMappingEvent& event)
{
    XRefreshKeyboardMapping(&event);

    // Reloading a whole map sends a thousand of these in a row. Nothing can look at the keys
    // between two of them, so only the last of a run need ask the server and search the queue.
    if (next_event_is_mapping_notify(event.display))
        return;
    read_server_state(keyboard);
    if (mapping_notify_is_pending(event.display))
        return;

    if (keyboard.described_key)
        describe_key(*keyboard.described_key);
    if (!std::exchange(suppress_mapping_message, false))
        show_message(keyboard, "MappingNotify event received; keyboard state refreshed.");
}

void keymap_notify_handler(Keyboard& keyboard, const XKeymapEvent& event)
{
    if (keyboard.core.being_destroyed)
        return;
    drop_inherited_key_modifiers(keyboard);

    // Keycodes begin at 8: the event does not carry the first byte, and Xlib leaves it undefined.
    const KeycodeSet down = to_keycode_set(event.key_vector) >> 8 << 8;
    if (down == keyboard.keys_down)
        return;
    for (Key& key : all_keys(keyboard)) {
        if (key.keycode == 0 || down[key.keycode] == key.key_down)
            continue;
        if (key.key_down)
            key_released(key);
        else
            key_pressed(key);
    }
}

} // namespace tecladix
