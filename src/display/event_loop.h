// The steps that the main loop and the nested loops share.
#pragma once

#include "display/keyboard.h"

#include <chrono>

namespace tecladix {

XEvent next_event(Keyboard& keyboard);

// Hands the two keyboard-state events to the keyboard, and then any event to the toolkit.
void dispatch_event(Keyboard& keyboard, XEvent& event);

// Paints whatever is waiting to be painted, and handles nothing else: for a message that must be
// readable while the program blocks.
void repaint(Display* display);

// Blocks like sleep(), but keeps the windows painted.
void wait_painting(Display* display, std::chrono::seconds duration);

} // namespace tecladix
