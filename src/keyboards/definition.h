// The records that describe one physical keyboard. All are constant data, shared freely between
// keyboards. Lengths are in layout units; a standard key is 7 of them on most keyboards.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace tecladix {

// A key, or a gap between keys.
struct KeyRect {
    std::uint16_t width;
    std::uint16_t height;

    [[nodiscard]] constexpr bool is_gap() const { return height == 0; }
    bool operator==(const KeyRect&) const = default;
};

// Keys hang from the top of their row and may reach into the rows below. A spacer row has none.
struct KeyRow {
    int height;
    std::span<const KeyRect> keys;
};

struct KeyboardGeometry {
    std::span<const KeyRow> rows;
    int default_scale; // pixels per layout unit
    int h_margin;
    int v_margin;
};

// A key's legends: top left, below that, top right. Null and "" both draw nothing.
struct KeyLabels {
    const char* label1;
    const char* label2;
    const char* label3;
};

inline constexpr int keymap_columns = 8;

// What the keyboard's vendor maps one keycode to.
struct KeymapEntry {
    std::uint8_t keycode;
    std::uint32_t modifiers; // an X modifier mask of at most one bit
    std::array<std::uint32_t, keymap_columns> syms;

    bool operator==(const KeymapEntry&) const = default;
};

struct KeyboardEntry {
    const char* short_name;
    const char* vendor;
    const char* model;
    const char* server_id; // how the vendor string of this keyboard's X server begins, or null
    const KeyboardGeometry* geometry;
    std::span<const KeyLabels> caps;     // one per key, row by row and left to right
    std::span<const std::uint8_t> codes; // likewise; 0 for a key that sends no keycode
    std::span<const KeymapEntry> keymap; // in no particular order
};

} // namespace tecladix
