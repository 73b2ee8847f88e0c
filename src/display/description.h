// Describing a key in the information area.
#pragma once

#include "display/key.h"

#include <string>
#include <string_view>

namespace tecladix {

// Fills the five description lines, with the keysyms that the server has now.
void describe_key(Key& key);

// The text that a key types, in caret and meta notation: "a", "^[", "M-i". A single byte that
// needed the notation follows in parentheses if the font can draw it.
std::string render_ascii(std::string_view bytes, const XFontStruct* font);

} // namespace tecladix
