// Type At Window: the user clicks on the window that our key events shall go to.
#pragma once

#include "display/keyboard.h"

#include <optional>
#include <string>

namespace tecladix {

void type_at_window_cb(Keyboard& keyboard);

// What a client calls itself.
struct ClientNames {
    std::optional<std::string> resource_name;
    std::optional<std::string> resource_class;
    std::optional<std::string> window_name;
};

// "xterm / bash": its names, without those that repeat an earlier one.
std::string describe_client(const ClientNames& names);

} // namespace tecladix
