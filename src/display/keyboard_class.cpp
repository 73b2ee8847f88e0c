/*
 * Supplies the toolkit's callbacks for a composite whose children are keys, and the class record
 * that names them. Creation fills the record, builds the keys and reads the server's state.
 * Realizing first runs keyboard_change_managed, which settles a size, and then keyboard_realize,
 * which makes the window. That first layout and every later resize go through keyboard_layout,
 * which derives all key positions from the core size.
 */
#include "display/keyboard_class.h"

#include "display/actions.h"
#include "display/icon_cache.h"
#include "display/key_builder.h"
#include "display/layout.h"
#include "display/server_state.h"
#include "keyboards/choice.h"

#include <cstddef>

namespace tecladix {
namespace {

static_assert(std::is_trivially_copyable_v<KeyboardRec>, "the toolkit copies records bytewise");
// The resource offsets below count from sizeof(CompositeRec). Padding between the parts would make
// the toolkit store resources in the wrong place.
static_assert(sizeof(KeyboardRec) == sizeof(CompositeRec) + sizeof(KeyboardPart));

struct KeyboardClassRec : WidgetClassRec, CompositeClassPart {};

constexpr std::size_t keyboard_part = sizeof(CompositeRec);

XtResource keyboard_resources[] = {
    resource<String>(XtNkeyboard, "Keyboard", XtRString,
                     keyboard_part + offsetof(KeyboardPart, keyboard_name), ""),
    resource<Cursor>("selectCursor", XtCCursor, XtRCursor,
                     keyboard_part + offsetof(KeyboardPart, select_cursor), "crosshair"),
};

void keyboard_initialize(Widget /*request*/, Widget widget, ArgList /*args*/, Cardinal* /*count*/)
{
    Keyboard& keyboard = as_keyboard(widget);
    const KeyboardEntry& entry = choose_keyboard(XtDisplay(widget), keyboard.keyboard_name);

    // The toolkit has set the resources and left the rest of the record undefined.
    KeyboardPart part{};
    // The whole part is overwritten below, so each resource has to be carried over here; a new one
    // that is not copied would be lost.
    part.keyboard_name = keyboard.keyboard_name;
    part.select_cursor = keyboard.select_cursor;
    part.short_name = entry.short_name;
    part.vendor = entry.vendor;
    part.model = entry.model;
    part.default_scale = entry.geometry->default_scale;
    part.h_margin = entry.geometry->h_margin;
    part.v_margin = entry.geometry->v_margin;
    part.rows = new std::vector<KeyWidgetRow>;
    static_cast<KeyboardPart&>(keyboard) = part;

    // Needs the part in place, because it appends to rows. read_server_state in turn needs the
    // finished keys, as it writes modifier bits and auto-repeat onto them.
    build_keys(keyboard, entry);
    watch_mapping_changes(XtDisplay(widget));
    read_server_state(keyboard);
    set_shell_icon(widget, entry);
}

void keyboard_realize(Widget widget, XtValueMask* mask, XSetWindowAttributes* attributes)
{
    Keyboard& keyboard = as_keyboard(widget);
    // The hook belongs to the application context, not to this widget, so it must be removed
    // before the record it points to is gone.
    keyboard.action_hook =
        XtAppAddActionHook(XtWidgetToApplicationContext(widget), motion_action_hook, &keyboard);
    // X refuses a window with a zero side.
    if (keyboard.core.width == 0)
        keyboard.core.width = 10;
    if (keyboard.core.height == 0)
        keyboard.core.height = 10;
    XtCreateWindow(widget, InputOutput, CopyFromParent, *mask, attributes);
}

void keyboard_destroy(Widget widget)
{
    const Keyboard& keyboard = as_keyboard(widget);
    // Null if the widget was never realized.
    if (keyboard.action_hook)
        XtRemoveActionHook(keyboard.action_hook);
    // Frees only the lists of references. The keys are children, which the toolkit destroys before
    // their parent.
    delete keyboard.rows;
}

void keyboard_layout(Keyboard& keyboard)
{
    const Layout layout = fit_layout(keyboard, {keyboard.core.width, keyboard.core.height});

    // Hidden while they move, the keys are exposed once and not by every neighbour.
    const bool has_window = XtIsRealized(&keyboard);
    if (has_window)
        XUnmapSubwindows(XtDisplay(&keyboard), XtWindow(&keyboard));
    for (Key& key : all_keys(keyboard)) {
        // XtConfigureWidget is the parent's own way to place a child, so it is not subject to the
        // refusal in keyboard_geometry_manager.
        const auto [x, y, size] = place_key(key, key.core.border_width, layout);
        XtConfigureWidget(&key, x, y, size.width, size.height, key.core.border_width);
    }
    if (has_window)
        XMapSubwindows(XtDisplay(&keyboard), XtWindow(&keyboard));
}

void keyboard_resize(Widget widget)
{
    keyboard_layout(as_keyboard(widget));
}

void keyboard_change_managed(Widget widget)
{
    Keyboard& keyboard = as_keyboard(widget);
    // One missing side replaces both: a width of 500 with height 0 gives way to the full preferred
    // size.
    if (keyboard.core.width == 0 || keyboard.core.height == 0) {
        const Size size = preferred_size(keyboard);
        keyboard.core.width = size.width;
        keyboard.core.height = size.height;
    }
    keyboard_layout(keyboard);
}

XtGeometryResult keyboard_query_geometry(Widget /*widget*/, XtWidgetGeometry* /*proposed*/,
                                         XtWidgetGeometry* /*reply*/)
{
    // Any size will do, since the keys are scaled to fit it.
    return XtGeometryYes;
}

XtGeometryResult keyboard_geometry_manager(Widget /*child*/, XtWidgetGeometry* /*request*/,
                                           XtWidgetGeometry* /*reply*/)
{
    // A key may not size itself; its geometry comes from the layout alone.
    return XtGeometryNo;
}

KeyboardClassRec make_keyboard_class()
{
    KeyboardClassRec record{};
    CoreClassPart& core = record.core_class;
    core.superclass = compositeWidgetClass;
    core.class_name = "Keyboard";
    core.widget_size = sizeof(KeyboardRec);
    core.initialize = keyboard_initialize;
    core.realize = keyboard_realize;
    // The toolkit reads these tables when it first initializes the class, so they must outlive
    // this function.
    core.actions = keyboard_actions().data();
    core.num_actions = keyboard_actions().size();
    core.resources = keyboard_resources;
    core.num_resources = std::size(keyboard_resources);
    core.compress_motion = True;
    core.compress_exposure = XtExposeCompressSeries;
    core.compress_enterleave = True;
    core.destroy = keyboard_destroy;
    core.resize = keyboard_resize;
    core.set_values_almost = XtInheritSetValuesAlmost;
    core.version = XtVersion;
    core.tm_table = keyboard_translations();
    core.query_geometry = keyboard_query_geometry;
    record.geometry_manager = keyboard_geometry_manager;
    record.change_managed = keyboard_change_managed;
    record.insert_child = XtInheritInsertChild;
    record.delete_child = XtInheritDeleteChild;
    return record;
}

// Filled during static initialization, so keyboard_actions() and keyboard_translations() must not
// rely on globals of other source files that are set up at run time.
KeyboardClassRec keyboardClassRec = make_keyboard_class();

} // namespace

WidgetClassRec* const keyboardWidgetClass = &keyboardClassRec;

} // namespace tecladix
