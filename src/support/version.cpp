#include "support/version.h"

#include <algorithm>

namespace tecladix {
namespace {

constexpr std::string_view marker = "@(#)";
constexpr std::string_view copyright = "Copyright (c)";

struct Halves {
    std::string product; // before the word "Copyright"
    std::string holder;  // after "(c)": a blank, the years, the author and the address
};

// The holder keeps its leading blank, on which short_version counts.
Halves split(std::string_view what)
{
    what.remove_prefix(marker.size());
    const std::size_t at = what.find(copyright);
    std::string holder(what.substr(at + copyright.size()));
    std::ranges::replace(holder, '(', '<');
    std::ranges::replace(holder, ')', '>');
    return {std::string(what.substr(0, at)), holder};
}

} // namespace

const char* const web_page = TECLADIX_WEB_PAGE;
const char* const version_text = "@(#)Tecladix " TECLADIX_VERSION "; Copyright (c) " TECLADIX_YEARS
                                 " " TECLADIX_AUTHOR " (" TECLADIX_ADDRESS ")";

std::string short_version(std::string_view what)
{
    constexpr std::size_t year_length = sizeof " 2026" - 1;
    auto [product, holder] = split(what);
    // Each year followed by a comma goes: " 2025, 2026 Author" has a comma at index 5, loses six
    // characters and becomes " 2026 Author".
    while (holder[year_length] == ',')
        holder.erase(0, year_length + 1);
    return product.append(copyright) + holder;
}

std::string notice_line(std::string_view what)
{
    const auto [product, holder] = split(what);
    return product + '\xA9' + holder;
}

} // namespace tecladix
