// What the probe, a library preloaded into the real program, tells a test about it.
#pragma once

#include <X11/X.h>

#include <iomanip>
#include <iostream>
#include <string>
#include <vector>

namespace tecladix::test {

// The variable that names the probe's end of a socket, and the requests that it takes there. Each
// is answered once the program has handled all its events, with a text that ends in a zero byte.
inline constexpr const char* probe_variable = "TECLADIX_PROBE";
enum class Request : char { nothing, widgets, round_trips, exit };

struct WidgetState {
    std::string path; // "vertical.horizontal.buttons.quit"
    std::string type;
    Window window = None; // for a menu entry, the menu's
    int x = 0, y = 0;     // within that window
    int width = 0, height = 0;
    bool sensitive = false;
    bool set = false; // a toggle
    std::string label;
    std::string items; // a list's, each ended by a line end
    int highlighted = -1;
    int row_height = 0;
};

inline std::ostream& operator<<(std::ostream& out, const WidgetState& w)
{
    return out << std::quoted(w.path) << ' ' << w.type << ' ' << w.window << ' ' << w.x << ' '
               << w.y << ' ' << w.width << ' ' << w.height << ' ' << w.sensitive << ' ' << w.set
               << ' ' << std::quoted(w.label) << ' ' << std::quoted(w.items) << ' ' << w.highlighted
               << ' ' << w.row_height << '\n';
}

inline std::istream& operator>>(std::istream& in, WidgetState& w)
{
    return in >> std::quoted(w.path) >> w.type >> w.window >> w.x >> w.y >> w.width >> w.height >>
           w.sensitive >> w.set >> std::quoted(w.label) >> std::quoted(w.items) >> w.highlighted >>
           w.row_height;
}

} // namespace tecladix::test
