// Tecladix: draws a keyboard, shows what its keys send, and edits the X server's keymap.

#include "app/main_window.h"
#include "app/resources.h"
#include "keyboards/registry.h"
#include "support/diagnostics.h"
#include "support/version.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace tecladix {
namespace {

void print_usage(std::FILE* stream)
{
    std::fprintf(stream,
                 "\n%s\n"
                 "\n"
                 "\tUse the -keyboard (or -kbd) option to specify a keyboard,\n"
                 "\tor use the `Select Keyboard' dialog box.  Use the -help\n"
                 "\toption to list recognised arguments to -kbd.  See the man\n"
                 "\tpage for more details.\n"
                 "\n"
                 "\tFor updates, see %s\n"
                 "\n",
                 short_version().c_str(), web_page);
}

// Answers the first argument that the toolkit did not know; returns the exit status.
int answer_argument(const char* word)
{
    constexpr std::string_view help_words[] = {"-help",     "--help", "-version",
                                               "--version", "-v",     "-h"};
    if (std::ranges::count(help_words, word) == 0) {
        print_error("unknown option %s", word);
        print_usage(stderr);
        return exit_error;
    }
    print_usage(stdout);
    std::fputs("Recognised keyboard names:\n\n", stdout);
    std::fflush(stdout); // the list follows on the other stream
    list_keyboards();
    return EXIT_SUCCESS;
}

} // namespace
} // namespace tecladix

int main(int argc, char** argv)
{
    using namespace tecladix;

    XtAppContext application = nullptr;
    Widget shell =
        XtAppInitialize(&application, application_class, option_table().data(),
                        option_table().size(), &argc, argv, fallback_resources, nullptr, 0);
    String class_name = nullptr;
    XtGetApplicationNameAndClass(XtDisplay(shell), &progname, &class_name);
    if (argc > 1)
        return answer_argument(argv[1]);

    Keyboard* current_keyboard = nullptr;
    open_main_window(shell, current_keyboard);
    for (;;)
        current_keyboard = &dispatch_until_replaced(*current_keyboard);
}
