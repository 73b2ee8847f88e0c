// The words that an action takes in a translation table: which key it is for, and on what
// conditions. "UnhighlightKey(highlighted, unlessMod)" has a selector and one condition.
#pragma once

#include <optional>
#include <span>

namespace tecladix {

// Each condition is true for its "if" word, false for its "unless" word, or not made.
struct ActionParameters {
    const char* selector = nullptr;
    int extra_selectors = 0;
    std::optional<bool> modifier = {};
    std::optional<bool> tracking = {};
    std::optional<bool> highlighted = {};
};

// Of two words for one condition the first counts; of two selectors, the last.
ActionParameters parse_action_parameters(std::span<const char* const> words);

} // namespace tecladix
