/*
 * Converts between a definition's units and pixels, keeping no state: fit_layout finds one scale
 * and offset for the window, and place_key applies them to each key.
 */
#include "display/layout.h"

#include <algorithm>
#include <limits>

namespace tecladix {
namespace {

using Coordinate = std::numeric_limits<Position>;

Position to_position(double pixels)
{
    // Clamped first, because casting a double that does not fit is undefined.
    return static_cast<Position>(std::clamp<double>(pixels, Coordinate::min(), Coordinate::max()));
}

// A window is at least one pixel, and no larger than its coordinates can count.
Dimension to_dimension(double pixels)
{
    return static_cast<Dimension>(std::clamp<double>(pixels, 1, Coordinate::max()));
}

int units_across(const KeyboardPart& keyboard)
{
    return keyboard.max_width + 2 * keyboard.h_margin;
}

int units_down(const KeyboardPart& keyboard)
{
    return keyboard.max_height + 2 * keyboard.v_margin;
}

} // namespace

Size preferred_size(const KeyboardPart& keyboard)
{
    return {to_dimension(keyboard.default_scale * (units_across(keyboard) + 1)),
            to_dimension(keyboard.default_scale * (units_down(keyboard) + 1))};
}

Layout fit_layout(const KeyboardPart& keyboard, Size window)
{
    const double across = units_across(keyboard);
    const double down = units_down(keyboard);
    // With 200 by 80 units in 500 by 300 pixels the scale is min(2.5, 3.75) = 2.5, leaving 50
    // pixels above and below. In a window too small for scale 1 the slack is negative and the
    // picture overhangs both sides equally.
    const double scale = std::max(1.0, std::min(window.width / across, window.height / down));
    return {scale,
            static_cast<int>((window.width - scale * across) / 2 + scale * keyboard.h_margin),
            static_cast<int>((window.height - scale * down) / 2 + scale * keyboard.v_margin)};
}

Placement place_key(const KeyPart& key, int border_width, const Layout& layout)
{
    // X sizes exclude the border, so both sides of it come off.
    const double edge = key.gutter_width + 2.0 * border_width;
    return {to_position(layout.scale * key.unit_x + layout.x_offset),
            to_position(layout.scale * key.unit_y + layout.y_offset),
            {to_dimension(layout.scale * key.unit_width - edge),
             to_dimension(layout.scale * key.unit_height - edge)}};
}

} // namespace tecladix
