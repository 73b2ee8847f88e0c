#include "edit/keysym_lists.h"

#include <X11/Xutil.h>

#include <algorithm>

namespace tecladix {
namespace {

// The plain keysym and the shifted one.
using Group = std::array<KeySym, 2>;

// A letter alone in its group stands for both of its cases.
Group group_at(std::span<const KeySym> list, std::size_t column)
{
    const auto at = [&](std::size_t index) { return index < list.size() ? list[index] : NoSymbol; };
    Group cases{};
    XConvertCase(at(column), &cases.front(), &cases.back());
    const bool lone_letter = at(column + 1) == NoSymbol && cases.front() != cases.back();
    return lone_letter ? cases : Group{at(column), at(column + 1)};
}

// An empty second group stands for the first.
Group second_group(std::span<const KeySym> list)
{
    const Group second = group_at(list, 2);
    return second == Group{} ? group_at(list, 0) : second;
}

// Past the first four columns a server packs or pads its groups as the key's type demands
// ("Escape NoSymbol Escape NoSymbol Escape Escape"), so only the order of the keysyms tells.
Keysyms further_keysyms(std::span<const KeySym> list)
{
    Keysyms further;
    for (std::size_t column = 4; column < list.size(); column += 2)
        std::ranges::copy(group_at(list, column), std::back_inserter(further));
    std::erase(further, NoSymbol);
    return further;
}

} // namespace

bool means_the_same(std::span<const KeySym> on_server, std::span<const KeySym> defaults)
{
    const Group first = group_at(defaults, 0);
    if (group_at(on_server, 0) != first || second_group(on_server) != second_group(defaults))
        return false;

    Keysyms repetition(first.begin(), first.end());
    std::erase(repetition, NoSymbol);
    const Keysyms found = further_keysyms(on_server);
    Keysyms expected = further_keysyms(defaults);
    while (expected.size() < found.size() && !repetition.empty())
        expected.insert(expected.end(), repetition.begin(), repetition.end());
    return found == expected;
}

Keysyms with_last_group_whole(Keysyms keysyms)
{
    if (keysyms.size() != 5 && keysyms.size() != 7)
        return keysyms;

    // "Escape NoSymbol Escape NoSymbol Escape" loses nothing by being taken for one group.
    const bool whole_groups_repeat =
        std::equal(keysyms.begin() + 2, keysyms.end() - 1, keysyms.begin());
    const bool last_repeats = keysyms.back() == keysyms[0] && keysyms[1] == NoSymbol;
    if (whole_groups_repeat && !last_repeats)
        keysyms.push_back(NoSymbol);
    return keysyms;
}

} // namespace tecladix
