// The list of built-in keyboards, and finding one by name.
#pragma once

#include "keyboards/definition.h"

#include <string>

namespace tecladix {

// In the order of "all-kbds", which is the order of every listing and every search.
extern const std::span<const KeyboardEntry> keyboard_registry;

// The vendor, and after a blank the model if there is one.
std::string make_long_name(const char* vendor, const char* model);

// The keyboard with this short or long name, in any case; null if there is none.
const KeyboardEntry* find_keyboard(const char* name);

// Both print to the standard error stream.
void list_keyboards();
void check_registry_duplicates(std::span<const KeyboardEntry> registry = keyboard_registry);

} // namespace tecladix
