#include "keyboards/tektronix.h"

#include "support/text.h"
#include "support/x_handles.h"

#include <X11/Xatom.h>

#include <initializer_list>

namespace tecladix {
namespace {

std::optional<std::string> get_root_string_property(Display* display, const char* name)
{
    constexpr long longest_value = 24 / 4; // the request counts in units of four bytes
    const Atom property = XInternAtom(display, name, True);
    if (property == None)
        return std::nullopt;

    Atom type = None;
    int bits = 0;
    unsigned long length = 0;
    unsigned long unread = 0;
    unsigned char* data = nullptr;
    const int status =
        XGetWindowProperty(display, DefaultRootWindow(display), property, 0, longest_value, False,
                           XA_STRING, &type, &bits, &length, &unread, &data);
    const XOwned<unsigned char> value(data);
    if (status != Success || !value || type != XA_STRING || bits != 8 || unread != 0)
        return std::nullopt;
    return reinterpret_cast<const char*>(value.get());
}

std::string vt200_variant(const std::string& value,
                          std::initializer_list<std::pair<const char*, const char*>> known)
{
    for (const auto& [known_value, name] : known)
        if (value == known_value)
            return name;
    return "TEK200_" + value;
}

std::string guess_vt200(const TektronixProperties& properties)
{
    if (properties.tek_lk401)
        return properties.tek_nationality == "swedish" ? "TEK401SF" : "TEK401US";
    if (!properties.tek_layout)
        return "TEK200";
    if (properties.tek_layout != "ultrix")
        return vt200_variant(
            *properties.tek_layout,
            {{"x_esc", "TEK200ESC"}, {"x_f11", "TEK200F11"}, {"vms", "TEK200VMS"}});
    return vt200_variant(properties.tek_nationality.value_or("usascii"),
                         {{"usascii", "TEK200US"},
                          {"danish", "TEK200DA"},
                          {"german", "TEK200DE"},
                          {"finnish", "TEK200FI"},
                          {"french", "TEK200FR"},
                          {"italian", "TEK200IT"},
                          {"katakana", "TEK200KA"},
                          {"norwegian", "TEK200NO"},
                          {"spanish", "TEK200SP"},
                          {"swedish", "TEK200SW"},
                          {"swiss-german", "TEK200SWDE"},
                          {"uk", "TEK200UK"}});
}

} // namespace

TektronixProperties read_tektronix_properties(Display* display)
{
    TektronixProperties properties{get_root_string_property(display, "_TEK_KEYBOARD_TYPE")};
    if (properties.tek_type == "vt200") {
        properties.tek_layout = get_root_string_property(display, "_TEK_KEYBOARD_LAYOUT");
        properties.tek_nationality = get_root_string_property(display, "_TEK_KEYBOARD_NATIONALITY");
        properties.tek_lk401 = get_root_string_property(display, "_TEK_KEYBOARD_LK401");
    }
    return properties;
}

std::string guess_tektronix_keyboard(const TektronixProperties& properties, int vendor_release)
{
    const std::string type = properties.tek_type.value_or("ibm101");
    if (type == "ibm101")
        return vendor_release <= 4 ? "TEK101-4" : "TEK101";
    if (type == "ibm102")
        return "TEK102";
    if (type == "unix")
        return "TEKsun4";
    if (type == "vt200")
        return guess_vt200(properties);
    return "TEK_" + type;
}

std::string explain_tektronix_properties(const TektronixProperties& properties)
{
    const auto& [type, layout, nationality, lk401] = properties;
    if (!type)
        return "";
    if (lk401 && nationality)
        return format(" and the root window's _TEK_KEYBOARD_TYPE, _TEK_KEYBOARD_LK401, and\n"
                      " _TEK_KEYBOARD_NATIONALITY properties, which are %s, %s, and %s,\n",
                      type->c_str(), lk401->c_str(), nationality->c_str());
    if (lk401)
        return format(" and the root window's _TEK_KEYBOARD_TYPE, _TEK_KEYBOARD_LK401\n"
                      "  properties, which are %s and %s,\n",
                      type->c_str(), lk401->c_str());
    if (layout && nationality)
        return format(" and the root window's _TEK_KEYBOARD_TYPE, _TEK_KEYBOARD_LAYOUT, and\n"
                      " _TEK_KEYBOARD_NATIONALITY properties, which are %s, %s, and %s,\n",
                      type->c_str(), layout->c_str(), nationality->c_str());
    if (layout)
        return format(" and the root window's _TEK_KEYBOARD_TYPE and _TEK_KEYBOARD_LAYOUT\n"
                      " properties, which are \"%s\" and \"%s\",\n",
                      type->c_str(), layout->c_str());
    return format(" and the root window's _TEK_KEYBOARD_TYPE property, which is \"%s\",\n",
                  type->c_str());
}

} // namespace tecladix
