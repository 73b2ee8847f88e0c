// What is printed on a key cap: legends made from keysyms, and their one-byte encoding.
#pragma once

#include "keyboards/compiler/source.h"

#include <optional>

namespace tecladix::compiler {

// The legends of a key that types these keysyms, in UTF-8: a letter's capital, or the shifted
// symbol over the plain one, and the second group's symbol third. None for a function key.
Words engrave(const Words& keysym_names);

// A UTF-8 legend as ISO 8859-1, Thai characters as TIS-620; nothing if it holds any other.
std::optional<std::string> encode_legend(std::string_view utf8);

} // namespace tecladix::compiler
