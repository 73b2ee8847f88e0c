#include "keyboards/compiler/legends.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

namespace tecladix::compiler {
namespace {

// The ISO 8859-1 character that stands for a keysym on a cap, in UTF-8, or "".
std::string glyph(KeySym keysym)
{
    static const std::map<KeySym, KeySym> accents = {
        {XK_dead_grave, XK_grave},         {XK_dead_acute, XK_acute},
        {XK_dead_tilde, XK_asciitilde},    {XK_dead_circumflex, XK_asciicircum},
        {XK_dead_diaeresis, XK_diaeresis}, {XK_dead_cedilla, XK_cedilla},
        {XK_dead_abovering, XK_degree},    {XK_dead_macron, XK_macron}};
    if (const auto accent = accents.find(keysym); accent != accents.end())
        keysym = accent->second;

    if (keysym >= XK_space && keysym <= XK_asciitilde)
        return {static_cast<char>(keysym)};
    if (keysym >= XK_exclamdown && keysym <= XK_ydiaeresis)
        return {static_cast<char>(0xC0 | keysym >> 6), static_cast<char>(0x80 | (keysym & 0x3F))};
    return "";
}

} // namespace

Words engrave(const Words& keysym_names)
{
    const auto column = [&](std::size_t index) -> KeySym {
        return index < keysym_names.size() ? XStringToKeysym(keysym_names[index].c_str()) : 0;
    };
    const std::string plain = glyph(column(0));
    const std::string shifted = glyph(column(1));
    const std::string third = glyph(column(2));
    if (plain.empty())
        return {};

    KeySym lower = NoSymbol;
    KeySym upper = NoSymbol;
    XConvertCase(column(0), &lower, &upper);
    const bool letter = !glyph(upper).empty() && (shifted.empty() || column(1) == upper);

    Words legends = letter            ? Words{glyph(upper)}
                    : shifted.empty() ? Words{plain}
                                      : Words{shifted, plain};
    if (!third.empty() && third != plain && third != shifted) {
        legends.resize(2);
        legends.push_back(third);
    }
    return legends;
}

std::optional<std::string> encode_legend(std::string_view utf8)
{
    constexpr unsigned first_thai = 0x0E01;
    constexpr unsigned last_thai = 0x0E5B;
    constexpr unsigned first_thai_byte = 0xA1;

    std::string bytes;
    while (!utf8.empty()) {
        const unsigned lead = static_cast<unsigned char>(utf8[0]);
        const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : 3;
        if (length > utf8.size() || (lead >= 0x80 && lead < 0xC2) || lead >= 0xF0)
            return std::nullopt;
        unsigned character = length == 1 ? lead : lead & 0x7FU >> length;
        for (const char continuation : utf8.substr(1, length - 1))
            character = character << 6 | (continuation & 0x3F);
        utf8.remove_prefix(length);

        if (character >= first_thai && character <= last_thai)
            character = character - first_thai + first_thai_byte;
        if (character > 0xFF)
            return std::nullopt;
        bytes += static_cast<char>(character);
    }
    return bytes;
}

} // namespace tecladix::compiler
