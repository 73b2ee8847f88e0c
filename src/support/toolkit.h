// The casts that the X Toolkit's C interface needs, kept in one place.
#pragma once

#include <X11/IntrinsicP.h>
#include <X11/StringDefs.h>

#include <type_traits>
#include <utility>
#include <vector>

namespace tecladix {

using Args = std::vector<Arg>;

template <typename T>
Arg arg(const char* name, T value)
{
    if constexpr (std::is_pointer_v<T>)
        return {name, reinterpret_cast<XtArgVal>(value)};
    else
        return {name, static_cast<XtArgVal>(value)};
}

// Adds a pointer resource only when there is one, so that the resource database can supply it.
template <typename T>
void add_if_given(Args& args, const char* name, T* value)
{
    if (value)
        args.push_back(arg(name, value));
}

inline Widget create_managed(const char* name, WidgetClass type, Widget parent, Args args = {})
{
    return XtCreateManagedWidget(name, type, parent, args.data(), args.size());
}

inline Widget create_popup(const char* name, WidgetClass type, Widget parent, Args args = {})
{
    return XtCreatePopupShell(name, type, parent, args.data(), args.size());
}

inline void set_values(Widget widget, Args args)
{
    XtSetValues(widget, args.data(), args.size());
}

// T must be exactly the resource's type: the toolkit copies that many bytes.
template <typename T>
T get_value(Widget widget, const char* name)
{
    T value{};
    Arg request = arg(name, &value);
    XtGetValues(widget, &request, 1);
    return value;
}

inline void set_label(Widget widget, const char* text)
{
    set_values(widget, {arg(XtNlabel, text)});
}

inline const char* get_label(Widget widget)
{
    return get_value<const char*>(widget, XtNlabel);
}

inline Widget top_level_of(Widget widget)
{
    while (XtParent(widget))
        widget = XtParent(widget);
    return widget;
}

// A resource whose default is a text for the toolkit to convert.
template <typename T>
XtResource resource(const char* name, const char* resource_class, const char* type,
                    std::size_t offset, const char* default_text)
{
    return {name,
            resource_class,
            type,
            sizeof(T),
            static_cast<Cardinal>(offset),
            XtRString,
            const_cast<char*>(default_text)};
}

struct Callback {
    XtCallbackProc procedure = nullptr;
    XtPointer closure = nullptr;
};

// Calls function(closure), or function(closure, call data) for one that takes CallData.
template <auto function, typename CallData = void, typename Closure>
Callback callback(Closure& closure)
{
    const XtCallbackProc procedure = [](Widget, XtPointer self, [[maybe_unused]] XtPointer data) {
        if constexpr (std::is_void_v<CallData>)
            function(*static_cast<Closure*>(self));
        else
            function(*static_cast<Closure*>(self), *static_cast<const CallData*>(data));
    };
    return {procedure, &closure};
}

inline void add_callback(Widget widget, const char* list, Callback callback)
{
    if (callback.procedure)
        XtAddCallback(widget, list, callback.procedure, callback.closure);
}

// Makes an empty record that lives exactly as long as a widget.
template <typename Record>
Record& attach(Widget owner)
{
    auto* attached = new Record();
    XtAddCallback(
        owner, XtNdestroyCallback,
        [](Widget, XtPointer self, XtPointer) { delete static_cast<Record*>(self); }, attached);
    return *attached;
}

} // namespace tecladix
