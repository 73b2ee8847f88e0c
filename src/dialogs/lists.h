// A captioned List in a Viewport, as both of the big dialogs have them.
#pragma once

#include "support/toolkit.h"

#include <X11/Xaw/List.h>

#include <string>
#include <vector>

namespace tecladix {

// A List keeps the pointers that it is given, so this keeps what they point to.
class ScrolledList {
public:
    struct Names {
        const char* box;
        const char* caption;
        const char* viewport;
        const char* list;
    };

    ScrolledList() = default;
    ScrolledList(const ScrolledList&) = delete;
    ScrolledList& operator=(const ScrolledList&) = delete;

    // The first items give the list its width. The callback's data is an XawListReturnStruct.
    void create(Widget parent, const Names& names, std::vector<std::string> items,
                Callback selected);

    [[nodiscard]] const std::vector<std::string>& items() const { return items_; }
    void set_items(std::vector<std::string> items);

    void highlight(std::size_t index);
    void unhighlight();

    // Brings the entry at index / count to the middle of the view.
    void scroll_list_to(std::size_t index, std::size_t count);

private:
    void keep(std::vector<std::string> items);

    Widget list_ = nullptr;
    std::vector<std::string> items_;
    std::vector<const char*> pointers_;
};

} // namespace tecladix
