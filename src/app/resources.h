// The two tables that the toolkit starts with.
#pragma once

#include "support/toolkit.h"

#include <X11/Xresource.h>

#include <span>

namespace tecladix {

std::span<XrmOptionDescRec> option_table();

// Every label, dialog text, font and colour; ended by a null. An application resource file for
// our class takes the place of the whole table.
extern String fallback_resources[];

} // namespace tecladix
