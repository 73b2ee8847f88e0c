/*
 * Finds keys by walking the rows or asking the toolkit; the lists hold references, and the toolkit
 * owns the widgets.
 */
#include "display/keyboard.h"

namespace tecladix {

std::vector<std::reference_wrapper<Key>> all_keys(const Keyboard& keyboard)
{
    std::vector<std::reference_wrapper<Key>> keys;
    for (const KeyWidgetRow& row : *keyboard.rows)
        keys.insert(keys.end(), row.begin(), row.end());
    return keys;
}

Key* keycode_to_key(const Keyboard& keyboard, unsigned keycode)
{
    if (keycode != 0)
        for (Key& key : all_keys(keyboard))
            if (key.keycode == keycode)
                return &key;
    return nullptr;
}

Key* window_to_key(Display* display, Window window)
{
    Widget widget = XtWindowToWidget(display, window);
    // The window may belong to some other widget, so the class is checked before the cast.
    return widget && XtIsSubclass(widget, keyWidgetClass) ? static_cast<Key*>(widget) : nullptr;
}

} // namespace tecladix
