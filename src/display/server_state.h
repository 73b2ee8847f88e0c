// Following the server: its modifier map, its auto-repeat flags and the keys that are down.
#pragma once

#include "display/keyboard.h"

namespace tecladix {

// Raised for a change of our own, so that its message is not replaced by the refresh notice.
extern bool suppress_mapping_message;

// Makes Xlib pass on MappingNotify events, which it otherwise does only from the first lookup on.
void watch_mapping_changes(Display* display);

void read_server_state(Keyboard& keyboard);

// These two events have no window, so the toolkit gives them to no widget. See event_loop.h.
void mapping_notify_handler(Keyboard& keyboard, XMappingEvent& event);
void keymap_notify_handler(Keyboard& keyboard, const XKeymapEvent& event);

} // namespace tecladix
