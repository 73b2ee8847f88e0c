// The eight modifiers of the X keyboard model, numbered as the protocol numbers them.
#pragma once

#include <array>
#include <string_view>
#include <vector>

namespace tecladix {

inline constexpr int modifier_count = 8;

inline constexpr std::array<const char*, modifier_count> modifier_names = {
    "Shift", "Lock", "Control", "Mod1", "Mod2", "Mod3", "Mod4", "Mod5"};

constexpr bool has_modifier(unsigned mask, int modifier)
{
    return (mask >> modifier & 1U) != 0;
}

inline std::vector<std::string_view> names_of_modifiers(unsigned mask)
{
    std::vector<std::string_view> names;
    for (int modifier = 0; modifier < modifier_count; ++modifier)
        if (has_modifier(mask, modifier))
            names.emplace_back(modifier_names[modifier]);
    return names;
}

} // namespace tecladix
