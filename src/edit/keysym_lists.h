// What a keysym list means, as against how a server happens to spell it.
#pragma once

#include "support/keymap.h"

namespace tecladix {

// Whether the server's list is the default list, with at most the other case of a letter filled in
// and the first group repeated in further groups: "A" comes back as "a A a A".
bool means_the_same(std::span<const KeySym> on_server, std::span<const KeySym> defaults);

// The list as it must be sent. Where the second group repeats the first, a server takes the key to
// have only that one unless a whole further group differs: "a A a A dollar" needs a NoSymbol.
Keysyms with_last_group_whole(Keysyms keysyms);

} // namespace tecladix
