#include "keyboards/choice.h"

#include "keyboards/registry.h"
#include "support/diagnostics.h"
#include "support/text.h"

#include <cstdlib>

namespace tecladix {
namespace {

constexpr const char* default_keyboard = "L101";

// The server's strings have no bound, but a label must fit into a window.
constexpr std::size_t longest_explanation = 2047;

bool is_tektronix(const std::string& vendor)
{
    return vendor.starts_with("Tektronix, Inc");
}

ServerIdentity identify_server(Display* display)
{
    ServerIdentity server{DisplayString(display), XServerVendor(display), VendorRelease(display)};
    if (is_tektronix(server.vendor))
        server.tektronix = read_tektronix_properties(display);
    return server;
}

std::optional<std::string> recognise(const ServerIdentity& server)
{
    if (is_tektronix(server.vendor))
        return guess_tektronix_keyboard(server.tektronix, server.vendor_release);
    for (const KeyboardEntry& entry : keyboard_registry)
        if (entry.server_id && server.vendor.starts_with(entry.server_id))
            return entry.short_name;
    return std::nullopt;
}

} // namespace

bool keyboard_guessed = false;
std::string keyboard_guess_message;

Guess guess_keyboard(const ServerIdentity& server)
{
    const std::optional<std::string> name = recognise(server);
    const std::string explanation =
        name ? format("\nA keyboard type was not specified.  Based on the vendor\n"
                      " identification string of the display \"%s\", which is\n \"%s\"\n"
                      "%s we will assume that you are using a keyboard of type \"%s\".",
                      server.display_name.c_str(), server.vendor.c_str(),
                      explain_tektronix_properties(server.tektronix).c_str(), name->c_str())
             : format("\nA keyboard type was not specified, and the vendor ID string,\n \"%s\"\n"
                      " is not recognised.  We will guess that you are using a keyboard of\n"
                      " type \"%s\".",
                      server.vendor.c_str(), default_keyboard);
    return {name.value_or(default_keyboard), explanation.substr(0, longest_explanation)};
}

const KeyboardEntry& choose_keyboard(Display* display, const char* name)
{
    check_registry_duplicates();

    keyboard_guessed = or_empty(name).empty();
    const Guess choice =
        keyboard_guessed ? guess_keyboard(identify_server(display)) : Guess{name, ""};
    keyboard_guess_message = choice.explanation;

    if (const KeyboardEntry* entry = find_keyboard(choice.name.c_str()))
        return *entry;
    print_error("unknown keyboard type \"%s\".\n"
                "Please specify the -keyboard option with one of the following names:\n",
                choice.name.c_str());
    list_keyboards();
    std::exit(exit_error);
}

} // namespace tecladix
