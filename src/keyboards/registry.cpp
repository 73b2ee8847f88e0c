#include "keyboards/registry.h"

#include "support/diagnostics.h"
#include "support/text.h"

#include <cstdio>
#include <vector>

namespace tecladix {

std::string make_long_name(const char* vendor, const char* model)
{
    std::string name(or_empty(vendor));
    if (!or_empty(model).empty())
        name.append(" ").append(model);
    return name;
}

const KeyboardEntry* find_keyboard(const char* name)
{
    for (const KeyboardEntry& entry : keyboard_registry)
        if (string_equal_ci(name, entry.short_name) ||
            string_equal_ci(name, make_long_name(entry.vendor, entry.model).c_str()))
            return &entry;
    return nullptr;
}

void list_keyboards()
{
    for (const KeyboardEntry& entry : keyboard_registry)
        std::fprintf(stderr, "    %s%s\t- %s\n", entry.short_name,
                     std::string_view(entry.short_name).size() <= 3 ? "\t" : "",
                     make_long_name(entry.vendor, entry.model).c_str());
}

void check_registry_duplicates(std::span<const KeyboardEntry> registry)
{
    struct Names {
        std::string short_name, long_name, server_id;
    };
    std::vector<Names> rows;
    for (const KeyboardEntry& entry : registry)
        rows.push_back({entry.short_name, make_long_name(entry.vendor, entry.model),
                        std::string(or_empty(entry.server_id))});

    const auto report = [](const char* kind, const std::string& name) {
        print_error("DATA ERROR: duplicate %s in all-kbds for \"%s\"", kind, name.c_str());
    };
    for (auto first = rows.begin(); first != rows.end(); ++first) {
        for (auto second = first + 1; second != rows.end(); ++second) {
            if (first->short_name == second->short_name)
                report("short names", second->short_name);
            else if (first->long_name == second->long_name)
                report("long names", second->long_name);
            else if (!first->server_id.empty() && first->server_id == second->server_id)
                report("server ids", second->server_id);
        }
    }
}

} // namespace tecladix
