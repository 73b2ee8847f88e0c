#include "display/form_child.h"

#include <X11/Xaw/Label.h>

namespace tecladix {

Args anchored(Neighbours neighbours, XawEdgeType right, XawEdgeType bottom)
{
    Args args = {arg(XtNleft, XawChainLeft), arg(XtNright, right), arg(XtNtop, XawChainTop),
                 arg(XtNbottom, bottom)};
    add_if_given(args, XtNfromHoriz, neighbours.from_horiz);
    add_if_given(args, XtNfromVert, neighbours.from_vert);
    return args;
}

Widget make_form_child(Widget parent, const char* name, const char* label, Neighbours neighbours,
                       WidgetClass type, Callback callback, const Args& further)
{
    Args args = anchored(neighbours);
    args.push_back(arg(XtNjustify, XtJustifyLeft));
    args.push_back(arg(XtNresize, True));
    add_if_given(args, XtNlabel, label);
    args.insert(args.end(), further.begin(), further.end());

    Widget widget = create_managed(name, type, parent, args);
    add_callback(widget, XtNcallback, callback);
    return widget;
}

Widget make_label(Widget parent, const char* name, const char* label, Neighbours neighbours)
{
    return make_form_child(parent, name, label, neighbours, labelWidgetClass);
}

} // namespace tecladix
