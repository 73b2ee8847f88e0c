#include "support/diagnostics.h"

#include "support/text.h"

#include <cstdio>

namespace tecladix {
namespace {

void print_line(std::FILE* stream, const std::string& text)
{
    std::fprintf(stream, "%s: %s\n", progname, text.c_str());
    std::fflush(stream);
}

} // namespace

const char* progname = "tecladix";

void print_error(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    print_line(stderr, vformat(pattern, arguments));
    va_end(arguments);
}

void print_note(const char* pattern, ...)
{
    std::va_list arguments;
    va_start(arguments, pattern);
    print_line(stdout, vformat(pattern, arguments));
    va_end(arguments);
}

} // namespace tecladix
