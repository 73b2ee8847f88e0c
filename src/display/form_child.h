// Making labels, and other widgets that keep their place in the top left corner of a Form.
#pragma once

#include "support/toolkit.h"

#include <X11/Xaw/Form.h>

namespace tecladix {

// What a widget stands right of and below. They matter only when its parent is a Form.
struct Neighbours {
    Widget from_horiz = nullptr;
    Widget from_vert = nullptr;
};

inline Neighbours below(Widget widget)
{
    return {nullptr, widget};
}

// The Form constraints for a child that keeps its distance from the top and the left.
Args anchored(Neighbours neighbours, XawEdgeType right = XawChainLeft,
              XawEdgeType bottom = XawChainTop);

// A null label leaves the text to the resource database.
Widget make_form_child(Widget parent, const char* name, const char* label, Neighbours neighbours,
                       WidgetClass type, Callback callback = {}, const Args& further = {});
Widget make_label(Widget parent, const char* name, const char* label = nullptr,
                  Neighbours neighbours = {});

} // namespace tecladix
