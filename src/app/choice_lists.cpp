/*
 * Folds the flat registry into vendors, models and layouts in one pass. Each row is compared only
 * with the last vendor and the last model, so rows that belong together must be neighbours, or a
 * name appears twice. The models point into the registry, which must outlive the lists.
 */
#include "app/choice_lists.h"

#include "keyboards/registry.h"

namespace tecladix {
namespace {

// Cuts out what stands between the parentheses, the closing one being the last character. For "A
// (US)" the size is 6 and the "(" is at 2, so 6 - 2 - 2 leaves the two letters "US".
std::string layout_of(const std::string& long_name)
{
    const std::size_t open = long_name.find('(');
    return open == std::string::npos ? "default"
                                     : long_name.substr(open + 1, long_name.size() - open - 2);
}

// A first name without a "(" takes in no further rows: its prefix is the whole name, which could
// also begin the name of another model.
bool continues(const KeyboardModel& model, const std::string& long_name)
{
    const std::string& first = model.long_names.front();
    const std::string prefix = before_parenthesis(first);
    return prefix != first && long_name.starts_with(prefix);
}

} // namespace

std::string before_parenthesis(const std::string& text)
{
    // Without a "(" the search gives npos and the whole text comes back, which continues relies
    // on.
    return text.substr(0, text.find('('));
}

std::vector<KeyboardVendor> build_keyboard_choice_lists(std::span<const KeyboardEntry> registry)
{
    std::vector<KeyboardVendor> vendors;
    for (const KeyboardEntry& row : registry) {
        if (vendors.empty() || vendors.back().name != row.vendor)
            vendors.push_back({row.vendor, {}});

        const std::string long_name = make_long_name(row.vendor, row.model);
        std::vector<KeyboardModel>& models = vendors.back().models;
        if (models.empty() || !continues(models.back(), long_name))
            models.push_back({&row, before_parenthesis(row.model), {}, {}});
        // Both lists grow together, so one index serves for a layout and its long name.
        models.back().layouts.push_back(layout_of(long_name));
        models.back().long_names.push_back(long_name);
    }
    return vendors;
}

} // namespace tecladix
