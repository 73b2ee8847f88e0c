#include "display/action_parameters.h"

#include "support/text.h"

#include <algorithm>

namespace tecladix {
namespace {

struct ConditionWord {
    const char* word;
    std::optional<bool> ActionParameters::*condition;
    bool wanted;
};

constexpr ConditionWord condition_words[] = {
    {"ifmod", &ActionParameters::modifier, true},
    {"unlessmod", &ActionParameters::modifier, false},
    {"iftracking", &ActionParameters::tracking, true},
    {"unlesstracking", &ActionParameters::tracking, false},
    {"ifhighlighted", &ActionParameters::highlighted, true},
    {"unlesshighlighted", &ActionParameters::highlighted, false},
};

} // namespace

ActionParameters parse_action_parameters(std::span<const char* const> words)
{
    ActionParameters parameters;
    for (const char* word : words) {
        const auto* known = std::ranges::find_if(
            condition_words, [&](const auto& entry) { return string_equal_ci(word, entry.word); });
        if (known == std::end(condition_words)) {
            parameters.extra_selectors += parameters.selector ? 1 : 0;
            parameters.selector = word;
        } else if (auto& condition = parameters.*known->condition; !condition) {
            condition = known->wanted;
        }
    }
    return parameters;
}

} // namespace tecladix
