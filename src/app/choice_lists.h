// The registry as the selection dialog offers it: vendors, their models, and each model's layouts.
#pragma once

#include "keyboards/definition.h"

#include <string>
#include <vector>

namespace tecladix {

// A run of rows whose long names agree up to the "(". What follows it names the layout.
struct KeyboardModel {
    const KeyboardEntry* first_row;
    std::string model_name;
    std::vector<std::string> layouts;
    std::vector<std::string> long_names; // one for each layout
};

struct KeyboardVendor {
    std::string name;
    std::vector<KeyboardModel> models;
};

std::vector<KeyboardVendor> build_keyboard_choice_lists(std::span<const KeyboardEntry> registry);

// "101 key #2 " of "101 key #2 (Linux/XFree86; US)"
std::string before_parenthesis(const std::string& text);

} // namespace tecladix
