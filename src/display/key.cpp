#include "display/key.h"

#include "display/key_face.h"
#include "support/text.h"

#include <cstddef>

namespace tecladix {
namespace {

static_assert(std::is_trivially_copyable_v<KeyRec>, "the toolkit copies records bytewise");
static_assert(sizeof(KeyRec) == sizeof(WidgetRec) + sizeof(KeyPart));

constexpr std::size_t key_part = sizeof(WidgetRec);

XtResource key_resources[] = {
    resource<Pixel>("highlight", XtCBackground, XtRPixel, key_part + offsetof(KeyPart, highlight),
                    XtDefaultBackground),
    resource<int>("gutterWidth", "GutterWidth", XtRInt, key_part + offsetof(KeyPart, gutter_width),
                  "3"),
    resource<Pixel>("keycapColor", XtCForeground, XtRPixel,
                    key_part + offsetof(KeyPart, keycap_color), XtDefaultForeground),
    resource<Pixel>("keycodeColor", XtCForeground, XtRPixel,
                    key_part + offsetof(KeyPart, keycode_color), XtDefaultForeground),
    resource<XFontStruct*>("keycapFont", XtCFont, XtRFontStruct,
                           key_part + offsetof(KeyPart, keycap_font),
                           "*-helvetica-bold-r-*-*-*-100-*-*-*-*-*-*"),
    resource<XFontStruct*>("keycodeFont", XtCFont, XtRFontStruct,
                           key_part + offsetof(KeyPart, keycode_font),
                           "*-courier-medium-r-*-*-*-100-*-*-*-*-*-*"),
    resource<XFontStruct*>("cursorFont", XtCFont, XtRFontStruct,
                           key_part + offsetof(KeyPart, cursor_font), "cursor"),
};

// The highlight for keys whose highlight colour is their background. One serves them all.
Pixmap gray_pixmap = None;

Key& as_key(Widget widget)
{
    return static_cast<Key&>(*widget);
}

const KeyClassRec& class_of(Key& key)
{
    return static_cast<const KeyClassRec&>(*XtClass(&key));
}

void draw_key(Key& key)
{
    const int borders = 2 * key.core.border_width;
    XClearWindow(XtDisplay(&key), XtWindow(&key));
    for (const auto& [face, text, x, baseline] : lay_out_key_face(
             key.labels, key.keycode, {key.keycap_font, key.cursor_font, key.keycode_font},
             key.core.width - borders, key.core.height - borders)) {
        GC gc = face == Face::keycap   ? key.keycap_gc
                : face == Face::cursor ? key.cursor_gc
                                       : key.keycode_gc;
        XDrawString(XtDisplay(&key), XtWindow(&key), gc, x, baseline, text.data(),
                    static_cast<int>(text.size()));
    }
}

Pixmap make_gray_pixmap(Key& key)
{
    char gray_bits[] = {0x01, 0x02};
    return XCreatePixmapFromBitmapData(XtDisplay(&key), XtWindow(&key), gray_bits, 2, 2,
                                       key.keycap_color, key.core.background_pixel, key.core.depth);
}

void key_class_highlight(Key& key)
{
    key.saved_background = key.core.background_pixel;
    if (key.highlight != key.saved_background) {
        XSetWindowBackground(XtDisplay(&key), XtWindow(&key), key.highlight);
    } else {
        if (gray_pixmap == None)
            gray_pixmap = make_gray_pixmap(key);
        XSetWindowBackgroundPixmap(XtDisplay(&key), XtWindow(&key), gray_pixmap);
    }
    draw_key(key);
}

void key_class_unhighlight(Key& key)
{
    XSetWindowBackground(XtDisplay(&key), XtWindow(&key), key.saved_background);
    draw_key(key);
}

void key_initialize(Widget /*request*/, Widget widget, ArgList /*args*/, Cardinal* /*count*/)
{
    Key& key = as_key(widget);
    if (key.core.width == 0)
        key.core.width = 3;
    if (key.core.height == 0)
        key.core.height = 3;

    // The toolkit has set the resources and left the rest of the record undefined.
    KeyPart part{};
    part.gutter_width = key.gutter_width;
    part.highlight = key.highlight;
    part.keycap_color = key.keycap_color;
    part.keycode_color = key.keycode_color;
    part.keycap_font = key.keycap_font;
    part.keycode_font = key.keycode_font;
    part.cursor_font = key.cursor_font;
    static_cast<KeyPart&>(key) = part;
}

GC shared_gc(Key& key, Pixel foreground, const XFontStruct* font)
{
    XGCValues values{};
    values.foreground = foreground;
    values.font = font ? font->fid : None;
    return XtGetGC(&key, font ? GCForeground | GCFont : GCForeground, &values);
}

void key_realize(Widget widget, XtValueMask* mask, XSetWindowAttributes* attributes)
{
    Key& key = as_key(widget);
    XtCreateWindow(widget, InputOutput, CopyFromParent, *mask, attributes);
    key.keycap_gc = shared_gc(key, key.keycap_color, key.keycap_font);
    key.cursor_gc = shared_gc(key, key.keycap_color, key.cursor_font);
    key.keycode_gc = shared_gc(key, key.keycode_color, key.keycode_font);

    const std::string name = join_key_name(key.labels);
    key.key_name = XtNewString(name.c_str());
}

void key_destroy(Widget widget)
{
    Key& key = as_key(widget);
    for (GC gc : {key.keycap_gc, key.cursor_gc, key.keycode_gc})
        if (gc)
            XtReleaseGC(widget, gc);
    XtFree(key.key_name);
}

void key_expose(Widget widget, XEvent* /*event*/, Region /*region*/)
{
    draw_key(as_key(widget));
}

KeyClassRec make_key_class()
{
    KeyClassRec record{};
    CoreClassPart& core = record.core_class;
    core.superclass = &widgetClassRec;
    core.class_name = "Key";
    core.widget_size = sizeof(KeyRec);
    core.initialize = key_initialize;
    core.realize = key_realize;
    core.resources = key_resources;
    core.num_resources = std::size(key_resources);
    core.compress_motion = True;
    core.compress_exposure = XtExposeCompressSeries;
    core.compress_enterleave = True;
    core.destroy = key_destroy;
    core.resize = XtInheritResize;
    core.expose = key_expose;
    core.set_values_almost = XtInheritSetValuesAlmost;
    core.accept_focus = XtInheritAcceptFocus;
    core.version = XtVersion;
    core.query_geometry = XtInheritQueryGeometry;
    core.display_accelerator = XtInheritDisplayAccelerator;
    record.highlight_proc = key_class_highlight;
    record.unhighlight_proc = key_class_unhighlight;
    return record;
}

KeyClassRec keyClassRec = make_key_class();

} // namespace

WidgetClassRec* const keyWidgetClass = &keyClassRec;

void key_highlight(Key& key)
{
    if (!key.is_highlighted)
        class_of(key).highlight_proc(key);
    key.is_highlighted = true;
}

void key_unhighlight(Key& key)
{
    if (key.is_highlighted)
        class_of(key).unhighlight_proc(key);
    key.is_highlighted = false;
}

std::string join_key_name(const KeyLabels& labels)
{
    std::string name(or_empty(labels.label1));
    const bool word_continues = name.size() > 1 && (name.back() == ' ' || name.back() == '-');
    if (word_continues)
        name.pop_back();

    const char* separator = word_continues || name.empty() ? "" : " ";
    for (const std::string_view label : {or_empty(labels.label2), or_empty(labels.label3)}) {
        if (!label.empty()) {
            name.append(separator).append(label);
            separator = " ";
        }
    }
    return name == " " ? "space" : name;
}

} // namespace tecladix
