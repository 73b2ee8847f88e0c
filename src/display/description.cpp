#include "display/description.h"

#include "display/info_area.h"
#include "display/synthetic_events.h"
#include "support/diagnostics.h"
#include "support/keymap.h"
#include "support/text.h"

#include <X11/Xutil.h>

#include <cstdlib>

namespace tecladix {
namespace {

constexpr unsigned char meta_bit = 0x80;
constexpr unsigned char control_bit = 0x40;
constexpr unsigned char del = 0x7F;

bool can_draw(const XFontStruct& font, unsigned char byte)
{
    if (byte < font.min_char_or_byte2 || byte > font.max_char_or_byte2)
        return false;
    return !font.per_char || font.per_char[byte - font.min_char_or_byte2].width != 0;
}

// The bytes that the key would type under the modifiers that are held now.
std::string ascii_of_key(Key& key)
{
    XKeyEvent event = make_key_event(key, true);
    std::array<char, 50> bytes{};
    const int length = XLookupString(&event, bytes.data(), bytes.size(), nullptr, nullptr);
    return {bytes.data(), static_cast<std::size_t>(length)};
}

std::string in_three_bases(const std::string& name, unsigned char value)
{
    return format("%s  0x%02X  %u  0%02o", name.c_str(), value, value, value);
}

} // namespace

std::string render_ascii(std::string_view bytes, const XFontStruct* font)
{
    std::string text;
    for (const unsigned char byte : bytes) {
        const unsigned char low = byte & ~meta_bit;
        if (byte & meta_bit)
            text += "M-";
        if (low < ' ' || low == del)
            text += {'^', static_cast<char>(low ^ control_bit)};
        else
            text += static_cast<char>(low);
    }
    const bool one_disguised_byte = bytes.size() == 1 && text != bytes;
    if (one_disguised_byte && bytes[0] != '\0' && bytes[0] != '\n' && font &&
        can_draw(*font, bytes[0]))
        text.append(" (").append(bytes).append(")");
    return text;
}

void describe_key(Key& key)
{
    const InfoArea& info = *keyboard_of(key).info;
    const auto* font = get_value<XFontStruct*>(info.ascii_value, XtNfont);
    if (!font)
        std::exit(exit_impossible);

    const Keysyms keysyms =
        without_trailing_nosymbols(read_keysyms(XtDisplay(&key), key.keycode).value_or(Keysyms()));
    const std::string bytes = ascii_of_key(key);
    const bool types_text = !bytes.empty() && bytes[0] != '\0';
    std::string modifiers;
    for (const std::string_view name : names_of_modifiers(key.modifier_bits))
        modifiers.append(name).append(" ");

    show_value(info.keycode_value, in_three_bases(key.key_name, key.keycode));
    show_value(info.keysym_value, join(names_or_hex(keysyms, "unknown_keysym_0x", 2), "  "));
    show_value(info.ascii_value,
               types_text ? in_three_bases(render_ascii(bytes, font), bytes[0]) : "");
    show_value(info.modifiers_value, modifiers);
    show_value(info.auto_repeat_value, key.auto_repeat ? "yes" : "no");
}

} // namespace tecladix
