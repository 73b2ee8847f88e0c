// Small text helpers that every floor uses.
#pragma once

#include <cstdarg>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tecladix {

// printf into a string of whatever length it takes. Only ever given a built-in format.
[[gnu::format(printf, 1, 2)]] std::string format(const char* pattern, ...);
[[gnu::format(printf, 1, 0)]] std::string vformat(const char* pattern, std::va_list arguments);

// Equality with "A" to "Z" folded, whatever the locale. A null text equals only a null text.
bool string_equal_ci(const char* a, const char* b);

// A whole text as a decimal number, or as a hexadecimal one after "0x".
std::optional<std::uint32_t> parse_number(std::string_view text);

// The null text that C libraries use for "none", as the empty one.
inline std::string_view or_empty(const char* text)
{
    return text ? text : "";
}

template <typename Texts>
std::string join(const Texts& texts, std::string_view separator)
{
    std::string joined;
    std::string_view pending;
    for (const auto& text : texts) {
        joined.append(pending).append(text);
        pending = separator;
    }
    return joined;
}

} // namespace tecladix
