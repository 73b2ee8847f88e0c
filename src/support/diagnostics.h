// Lines for the standard streams, and the ways in which the program ends.
#pragma once

namespace tecladix {

inline constexpr int exit_error = -1;
inline constexpr int exit_impossible = -69;

// The application name, as the toolkit reports it.
extern const char* progname;

// Both print the application name, a colon, the text and a line end.
[[gnu::format(printf, 1, 2)]] void print_error(const char* pattern, ...); // standard error
[[gnu::format(printf, 1, 2)]] void print_note(const char* pattern, ...);  // standard output

} // namespace tecladix
