#include "display/presses.h"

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

unsigned modifiers_brought(const Keyboard& keyboard)
{
    unsigned modifiers = 0;
    for (const Key& key : all_keys(keyboard))
        modifiers |= key.brought_modifiers;
    return modifiers;
}

// A key's bits leave with it, unless another key that is still down brought them too. They are
// those that it brought, and those that it has: it may have gone down on an earlier keyboard.
void come_up(Key& key)
{
    Keyboard& keyboard = keyboard_of(key);
    key_unhighlight(key);
    if (keyboard.mouse_highlighted_key == &key)
        keyboard.mouse_highlighted_key = nullptr;

    const unsigned own = std::exchange(key.brought_modifiers, 0) | key.modifier_bits;
    const unsigned leaving = own & ~modifiers_brought(keyboard);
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

void drop_inherited_key_modifiers(const Keyboard& keyboard)
{
    if (key_modifiers != 0)
        key_modifiers &= modifiers_brought(keyboard);
}

} // namespace tecladix
