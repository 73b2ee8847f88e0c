/*
 * Turns a message text with printf placeholders into the finished message. The text is never
 * passed to printf as a format: each placeholder is taken apart, matched with the next argument
 * and formatted with a fixed format string. Two small helpers put modifiers and keysyms into
 * words.
 */
#include "dialogs/dialog_text.h"

#include "support/keymap.h"
#include "support/text.h"

#include <algorithm>

namespace tecladix {
namespace {

// Keeps the dialog within the size that a window can have.
constexpr std::size_t longest_message = 3999;

// "%-08X": the flags and width, and the conversion.
struct Placeholder {
    std::string_view text;
    bool left_aligned;
    bool zero_filled;
    int width;
    char conversion;
};

// Expects text to begin with '%'. In "%-08X keys" the flags end at 3 and the width at 4, which
// gives the text "%-08X", width 8 and conversion 'X'. A '%' that ends the text gives the
// conversion '\0', which matches nothing.
Placeholder read_placeholder(std::string_view text)
{
    const std::size_t flags_end = std::min(text.find_first_not_of("-0", 1), text.size());
    const std::size_t width_end =
        std::min(text.find_first_not_of("0123456789", flags_end), text.size());
    const std::string_view flags = text.substr(0, flags_end);
    const std::size_t width =
        parse_number(text.substr(flags_end, width_end - flags_end)).value_or(0);
    return {text.substr(0, width_end + 1), flags.find('-') != std::string_view::npos,
            flags.find('0') != std::string_view::npos,
            static_cast<int>(std::min(width, longest_message)),
            width_end < text.size() ? text[width_end] : '\0'};
}

std::optional<std::string> convert(const Placeholder& placeholder, const DialogArgument& argument)
{
    if (const auto* text = std::get_if<std::string>(&argument))
        return placeholder.conversion == 's' ? std::optional(*text) : std::nullopt;

    const int number = *std::get_if<int>(&argument);
    // Zeros go between sign and digits, so they are added here and not with the padding: "%05d"
    // makes "-0042" of -42. As in printf, '-' overrules '0'.
    const int digits = placeholder.zero_filled && !placeholder.left_aligned ? placeholder.width : 1;
    switch (placeholder.conversion) {
    case 'd':
    case 'i':
    case 'u':
        return format("%0*d", digits, number);
    case 'o':
        return format("%0*o", digits, number);
    case 'x':
        return format("%0*x", digits, number);
    case 'X':
        return format("%0*X", digits, number);
    default:
        return std::nullopt;
    }
}

} // namespace

std::string fill_placeholders(std::string_view text, std::span<const DialogArgument> arguments)
{
    std::string message;
    for (std::size_t at = 0; (at = text.find('%')) != std::string_view::npos;) {
        const Placeholder placeholder = read_placeholder(text.substr(at));
        message += text.substr(0, at);
        text.remove_prefix(at + placeholder.text.size());

        std::optional<std::string> value;
        if (placeholder.conversion == '%') {
            value = "%";
        } else if (!arguments.empty()) {
            // A placeholder of the wrong type still uses up its argument, so the later ones keep
            // theirs. "%ld" is read as "%l", which fits no argument, and the "d" follows as plain
            // text.
            value = convert(placeholder, arguments.front());
            arguments = arguments.subspan(1);
        }
        // A negative width makes printf pad on the right.
        const int width = placeholder.left_aligned ? -placeholder.width : placeholder.width;
        message += value ? format("%*s", width, value->c_str()) : std::string(placeholder.text);
    }
    return message.append(text).substr(0, longest_message);
}

const char* modifier_bit_name(int modifier)
{
    constexpr std::array names = {"Shift", "Lock", "Control", "1", "2", "3", "4", "5"};
    // Indexed by the bit's position in a modifier mask, so 3 gives "1", for Mod1.
    return modifier >= 0 && modifier < modifier_count ? names[modifier] : "???";
}

std::string keysym_name(KeySym keysym)
{
    return name_or_hex(keysym, "Unknown-KeySym-0x", 1);
}

} // namespace tecladix
