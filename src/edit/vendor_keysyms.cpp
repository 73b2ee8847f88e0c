/*
 * Keeps one list of vendor keysyms for the whole process, filled from Xlib's database on first
 * request and sorted by value. The name list and the index lookup both run the loader first and
 * then use the same vector, so an index from one is a position in the other. The entries are
 * gathered by a callback that Xrm runs for each database entry.
 */
#include "edit/vendor_keysyms.h"

#include "dialogs/ask_dialog.h"
#include "display/info_area.h"
#include "support/diagnostics.h"
#include "support/text.h"

#include <algorithm>
#include <cstdlib>

// Xlib exports its loader, but declares it in no public header.
extern "C" XrmDatabase _XInitKeysymDB(); // NOLINT(bugprone-reserved-identifier)

namespace tecladix {
namespace {

bool vendor_keysyms_loaded = false;
std::vector<VendorKeysym> vendor_keysyms;

Bool parse_keysymdb_entry(XrmDatabase* /*database*/, XrmBindingList /*bindings*/,
                          XrmQuarkList quarks, XrmRepresentation* /*type*/, XrmValue* value,
                          XPointer entries)
{
    // XrmEnumerateDatabase stops as soon as its callback returns True, so even a bad entry must
    // return False for the rest to be read.
    constexpr Bool go_on = False;
    constexpr std::size_t digits_that_count = 8;
    // The size of an Xrm string includes its terminating null, so a size of 1 is an empty value.
    if (!value->addr || value->size <= 1)
        return go_on;

    const char* name = XrmQuarkToString(quarks[0]);
    const std::string digits(value->addr, value->size - 1);
    if (digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) {
        print_error("unparsable entry in XKeysymDB: \"%s: %s\"", name, digits.c_str());
        return go_on;
    }
    // Keeps the last eight digits, as many as the 32-bit value can hold: "1234567890" has a
    // surplus of 2 and becomes "34567890".
    const std::size_t surplus = digits.size() - std::min(digits.size(), digits_that_count);
    reinterpret_cast<std::vector<VendorKeysym>*>(entries)->push_back(
        {name, parse_number("0x" + digits.substr(surplus)).value_or(0)});
    return go_on;
}

void load_vendor_keysyms(Keyboard& keyboard)
{
    // The flag is set before the attempt, so a failed load is not tried again.
    if (std::exchange(vendor_keysyms_loaded, true))
        return;
    if (XrmDatabase keysym_db = _XInitKeysymDB())
        vendor_keysyms = read_vendor_keysyms(keysym_db);
    else if (const char* path = std::getenv("XKEYSYMDB"))
        ask_dialog(keyboard, "noKeysymDBError", {"ok"}, {path});
    else
        ask_dialog_plain(keyboard, "unknownKeysymDBError", {"ok"});
}

} // namespace

std::vector<VendorKeysym> read_vendor_keysyms(XrmDatabase keysym_db)
{
    std::vector<VendorKeysym> entries;
    // NULLQUARK ends a quark list, so both prefixes are empty and the enumeration starts at the
    // top of the database.
    XrmQuark no_prefix = NULLQUARK;
    XrmEnumerateDatabase(keysym_db, &no_prefix, &no_prefix, XrmEnumOneLevel, parse_keysymdb_entry,
                         reinterpret_cast<XPointer>(&entries));
    std::ranges::sort(entries, {}, &VendorKeysym::value);
    return entries;
}

std::vector<std::string> list_vendor_keysym_names(Keyboard& keyboard)
{
    load_vendor_keysyms(keyboard);
    std::vector<std::string> names(vendor_keysyms.size());
    std::ranges::transform(vendor_keysyms, names.begin(), &VendorKeysym::name);
    return names;
}

std::size_t vendor_keysym_index(Keyboard& keyboard, KeySym keysym)
{
    load_vendor_keysyms(keyboard);
    // If several names share a value, the first of them in the list is chosen.
    const auto found = std::ranges::find(vendor_keysyms, keysym, &VendorKeysym::value);
    if (found != vendor_keysyms.end())
        return found - vendor_keysyms.begin();

    const std::string complaint = format("Unrecognised vendor keysym 0x%08lX.", keysym);
    show_failure(keyboard, complaint);
    print_error("%s", complaint.c_str());
    return 0;
}

} // namespace tecladix
