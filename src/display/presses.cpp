#include "display/presses.h"

#include "display/keyboard.h"
#include "support/diagnostics.h"

namespace tecladix {
namespace {

bool is_down(const Key& key)
{
    return key.mouse_down || key.key_down;
}

void go_down(Key& key, unsigned& modifiers)
{
    key_highlight(key);
    key.brought_modifiers = key.modifier_bits;
    modifiers |= key.brought_modifiers;
}

// The bits that a key brought leave with it, unless another key that is still down brought them
// too.
void come_up(Key& key)
{
    Keyboard& keyboard = keyboard_of(key);
    key_unhighlight(key);
    if (keyboard.mouse_highlighted_key == &key)
        keyboard.mouse_highlighted_key = nullptr;

    unsigned leaving = std::exchange(key.brought_modifiers, 0);
    for (const Key& other : all_keys(keyboard))
        leaving &= ~other.brought_modifiers;
    mouse_modifiers &= ~leaving;
    key_modifiers &= ~leaving;
}

} // namespace

unsigned mouse_modifiers = 0;
unsigned key_modifiers = 0;

void mouse_press(Key& key)
{
    if (is_down(key))
        return;
    go_down(key, mouse_modifiers);
    key.mouse_down = true;
    keyboard_of(key).mouse_highlighted_key = &key;
}

void mouse_release(Key& key)
{
    if (!is_down(key))
        print_note("ERROR: more ButtonUps than ButtonDowns on \"%s\"", key.key_name);
    key.mouse_down = false;
    if (key.key_down)
        return;
    come_up(key);
    keyboard_of(key).mouse_highlighted_key = nullptr;
}

void key_pressed(Key& key)
{
    if (!is_down(key))
        go_down(key, key_modifiers);
    if (key.key_down)
        print_note("ERROR: more KeyPresses than KeyReleases on \"%s\"", key.key_name);
    key.key_down = true;
    keyboard_of(key).keys_down.set(key.keycode);
}

void key_released(Key& key)
{
    if (!key.key_down)
        print_note("ERROR: more KeyReleases than KeyPresses on \"%s\"", key.key_name);
    key.key_down = false;
    keyboard_of(key).keys_down.reset(key.keycode);
    if (!key.mouse_down)
        come_up(key);

    // KeymapNotify presses every key that has a keycode, but a release finds only the first.
    for (Key& twin : all_keys(keyboard_of(key)))
        if (twin.keycode == key.keycode && twin.key_down)
            key_released(twin);
}

} // namespace tecladix
