#include "display/info_area.h"

#include "display/form_child.h"

#include <X11/Xaw/Box.h>

namespace tecladix {
namespace {

// Wider than any screen, and narrow enough for the 16 bits in which a Label counts its pixels.
constexpr std::size_t longest_value = 1024;

struct Row {
    const char* name;
    const char* caption;
    Widget InfoArea::*value;
};

constexpr Row rows[] = {
    {"keycode", "KeyCode:", &InfoArea::keycode_value},
    {"keysym", "KeySym:", &InfoArea::keysym_value},
    {"ascii", "ASCII:", &InfoArea::ascii_value},
    {"modifiers", "Modifiers:", &InfoArea::modifiers_value},
    {"autoRepeat", "AutoRepeat:", &InfoArea::auto_repeat_value},
    {"message", "", &InfoArea::message_value},
    {"message2", "", &InfoArea::message2_value},
};

} // namespace

InfoArea& build_info_area(Widget parent, Widget left_neighbour)
{
    Widget form = create_managed("info", formWidgetClass, parent, anchored({left_neighbour}));
    auto& info = attach<InfoArea>(form);
    info.form = form;

    Widget labels = create_managed("labels", formWidgetClass, form, anchored({}));
    Widget caption = nullptr;
    for (const Row& row : rows) {
        // The line hangs from the caption above, although that is in another Form: this is what
        // keeps values and captions level.
        Args args = anchored({labels, caption}, XawChainRight);
        args.push_back(arg(XtNorientation, XtorientHorizontal));
        Widget line = create_managed("line", boxWidgetClass, form, args);

        caption = make_label(labels, row.name, row.caption, below(caption));
        info.*row.value = make_label(line, row.name, "");
    }
    return info;
}

void show_value(Widget value, const std::string& text)
{
    set_label(value, text.substr(0, longest_value).c_str());

    // A Box refuses a label that is wider than itself, which would leave the new text cut to the
    // width of the old one.
    XtWidgetGeometry preferred{};
    XtQueryGeometry(value, nullptr, &preferred);
    if (preferred.width > value->core.width)
        XtResizeWidget(value, preferred.width, value->core.height, value->core.border_width);
}

void show_message(Keyboard& keyboard, const std::string& text)
{
    show_value(keyboard.info->message_value, text);
    show_message2(keyboard, "");
}

void show_message2(Keyboard& keyboard, const std::string& text)
{
    show_value(keyboard.info->message2_value, text);
}

void show_failure(Keyboard& keyboard, const std::string& text)
{
    show_message(keyboard, text);
    XBell(XtDisplay(&keyboard), 0);
}

} // namespace tecladix
