// The words that go into a dialog's message.
#pragma once

#include <X11/X.h>

#include <span>
#include <string>
#include <variant>

namespace tecladix {

using DialogArgument = std::variant<std::string, int>;

// Fills a text's printf placeholders in order. The text comes from a resource and can hold
// anything, so a placeholder without an argument of its type is left standing as it is.
std::string fill_placeholders(std::string_view text, std::span<const DialogArgument> arguments);

// What follows "Mod" in the warnings: "Shift", "Lock", "Control", "1" to "5".
const char* modifier_bit_name(int modifier);

std::string keysym_name(KeySym keysym);

} // namespace tecladix
