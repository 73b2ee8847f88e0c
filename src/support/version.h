// Who and which version this program is. The build supplies the values.
#pragma once

#include <string>
#include <string_view>

namespace tecladix {

inline constexpr const char* application_class = "Tecladix";
extern const char* const web_page;

// In the form that what(1) finds: "@(#)Name 1.0; Copyright (c) 2025, 2026 Author (address)".
extern const char* const version_text;

// "Name 1.0; Copyright (c) 2026 Author <address>": only the last year.
std::string short_version(std::string_view what = version_text);

// All the years, and the copyright sign of ISO 8859-1 in place of the words.
std::string notice_line(std::string_view what = version_text);

} // namespace tecladix
