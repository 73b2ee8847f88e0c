/*
 * Turns printf patterns into strings in two passes, and compares and parses texts without keeping
 * any state.
 */
#include "support/text.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace tecladix {

std::string format(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    std::string text = vformat(pattern, arguments);
    va_end(arguments);
    return text;
}

std::string vformat(const char* pattern, std::va_list arguments)
{
    // Printing uses up an argument list, so the measuring pass gets a copy.
    std::va_list rehearsal;
    va_copy(rehearsal, arguments);
    const int length = std::vsnprintf(nullptr, 0, pattern, rehearsal);
    va_end(rehearsal);

    // A failed measurement is negative and must not become a huge length.
    std::string text(std::max(length, 0), '\0');
    std::vsnprintf(text.data(), text.size() + 1, pattern, arguments);
    return text;
}

bool string_equal_ci(const char* a, const char* b)
{
    if (!a || !b)
        return a == b;
    const auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c; };
    return std::ranges::equal(std::string_view(a), std::string_view(b), {}, fold, fold);
}

std::optional<std::uint32_t> parse_number(std::string_view text)
{
    const bool hexadecimal = text.starts_with("0x");
    if (hexadecimal)
        text.remove_prefix(2);
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, hexadecimal ? 16 : 10);
    // Anything left over is refused, as are an empty text, a bare "0x" and a value beyond 32 bits.
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

} // namespace tecladix
