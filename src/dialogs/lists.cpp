/*
 * Keeps an Xaw List and the strings that it shows in step. The widget reads the strings through an
 * array of pointers, so each change of items rebuilds that array and then hands it over.
 * Highlighting and scrolling work on the list that create has made, so create comes first.
 */
#include "dialogs/lists.h"

#include "display/form_child.h"

#include <X11/Xaw/Scrollbar.h>
#include <X11/Xaw/Viewport.h>

namespace tecladix {
namespace {

constexpr int room_for_scrollbar = 20;

} // namespace

void ScrolledList::keep(std::vector<std::string> items)
{
    // The old pointers die with the old strings, so the widget must get the new array before it
    // draws again.
    items_ = std::move(items);
    pointers_.clear();
    for (const std::string& item : items_)
        pointers_.push_back(item.c_str());
    pointers_.push_back(nullptr);
}

void ScrolledList::create(Widget parent, const Names& names, std::vector<std::string> items,
                          Callback selected)
{
    Widget box = create_managed(names.box, formWidgetClass, parent);
    Widget caption = make_label(box, names.caption);
    Widget viewport = create_managed(names.viewport, viewportWidgetClass, box,
                                     anchored(below(caption), XawChainRight, XawChainBottom));
    keep(std::move(items));
    // Without a count, the List reads up to the null that ends the array.
    list_ = create_managed(names.list, listWidgetClass, viewport, {arg(XtNlist, pointers_.data())});
    add_callback(list_, XtNcallback, selected);
    set_values(list_, {arg(XtNwidth, list_->core.width + room_for_scrollbar)});
}

void ScrolledList::set_items(std::vector<std::string> items)
{
    keep(std::move(items));
    // The zeros make the List count the items and measure the longest itself; True lets it resize.
    XawListChange(list_, pointers_.data(), 0, 0, True);
}

void ScrolledList::highlight(std::size_t index)
{
    XawListHighlight(list_, static_cast<int>(index));
}

void ScrolledList::unhighlight()
{
    XawListUnhighlight(list_);
}

void ScrolledList::scroll_list_to(std::size_t index, std::size_t count)
{
    Widget viewport = XtParent(list_);
    // A resource file that does not ask for scrollbars gets none.
    Widget scrollbar = XtNameToWidget(viewport, "vertical");
    if (!scrollbar)
        return;

    const auto ratio = [](auto a, auto b) { return static_cast<float>(a) / static_cast<float>(b); };
    const float shown = ratio(viewport->core.height, list_->core.height);
    // With entry 30 of 100 and a fifth of the list in view, the top goes to 0.3 - 0.1 = 0.2, so
    // the view spans 0.2 to 0.4.
    float top = ratio(index, count) - (shown < 1 ? shown / 2 : 0);
    XawScrollbarSetThumb(scrollbar, 0.0, -1.0);
    // Acts like a drag of the thumb: the Viewport's own callback moves the list.
    XtCallCallbacks(scrollbar, XtNjumpProc, &top);
}

} // namespace tecladix
