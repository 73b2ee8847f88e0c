// Measures the program on a private X server, beside a bare Athena program where that means
// something. Run it on an idle machine: build/tecladix_bench

#include "display/vroot.h"
#include "harness/program.h"

#include <X11/Xutil.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <thread>

namespace tecladix::test {
namespace {

using Clock = std::chrono::steady_clock;
// Both programs must show exactly this many sibling windows, because find_keys knows the keys by
// their number alone. The loop in bare_labels.cpp has to agree with it.
constexpr std::size_t key_count = 101;

double milliseconds_since(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes its values as a copy, so the sort leaves the caller's list in order. Of 51 values it
// returns index 25, with 25 on either side; an even count would give the upper of the two middle
// ones. The list must not be empty.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Reads one number from the kernel's text about a running process. The field must be present, and
// the process must still be there.
double status_of(const Process& process, const std::string& field)
{
    const std::string status = read_file("/proc/" + std::to_string(process.pid()) + "/status");
    // The newline ties the match to the start of a line, so that voluntary_ctxt_switches is not
    // found inside nonvoluntary_ctxt_switches. The 2 skips that newline and the colon; for
    // "VmHWM:" the number is sought 7 characters on, and stod passes over blanks and stops before
    // "kB".
    return std::stod(status.substr(status.find('\n' + field) + field.size() + 2));
}

// The keys or labels below a window, from the bottom of the stack.
std::vector<Window> find_keys(Display* display, Window window)
{
    std::vector<Window> children = children_of(display, window);
    if (children.size() == key_count)
        return children;
    // Searches depth first, and the first window with the right number of children ends the search
    // at every level.
    for (const Window child : children)
        if (std::vector<Window> keys = find_keys(display, child); !keys.empty())
            return keys;
    // An empty list tells the calling level to go on with the next sibling.
    return {};
}

// One black pixel is enough. The fallback resources give Tecladix a black foreground on grey keys,
// so a key that only has its background does not count.
bool has_ink(const Desktop& desktop, Window key)
{
    return std::ranges::count(desktop.pixels_of(key), BlackPixel(desktop.display(), 0)) > 0;
}

struct StartUps {
    std::vector<double> milliseconds, megabytes;
};

void measure_start(const Desktop& desktop, const Strings& command, StartUps& results)
{
    Display* display = desktop.display();
    // Selected before the program starts, or its MapNotify could be missed.
    XSelectInput(display, desktop.root(), SubstructureNotifyMask);
    // Throws away events left over from the round before, whose MapNotify would otherwise end the
    // wait below at once.
    XSync(display, True);

    // The clock starts before the process does, so that loading the program counts too.
    const auto start = Clock::now();
    const Process process(command);
    // Zeroed, so that the type is no real event and the loop reads at least one.
    XEvent event{};
    while (event.type != MapNotify)
        XNextEvent(display, &event);
    // Windows are exposed in stacking order, so the last to be painted is at one of the ends.
    const std::vector<Window> keys = find_keys(display, event.xmap.window);
    wait_until("the keys are painted",
               [&] { return has_ink(desktop, keys.front()) && has_ink(desktop, keys.back()); });
    // Taken before the status file is read, which would add to the time.
    results.milliseconds.push_back(milliseconds_since(start));
    // The kernel gives the peak resident size in kB: 5120 becomes 5 MB.
    results.megabytes.push_back(status_of(process, "VmHWM") / 1024);
}

void compare_start_ups(const Desktop& desktop)
{
    StartUps ours;
    StartUps bare;
    // The two programs take turns, so that a slow spell of the machine falls on both. The number
    // of rounds is odd for the sake of the median, and is repeated in the heading below.
    for (int round = 0; round < 51; ++round) {
        measure_start(desktop, {PROGRAM, "-kbd", "L101"}, ours);
        measure_start(desktop, {BARE_LABELS}, bare);
    }
    const auto row = [](const char* what, double our_figure, double bare_figure) {
        std::printf("%-42s %8.1f %8.1f %7.2f\n", what, our_figure, bare_figure,
                    our_figure / bare_figure);
    };
    std::printf("%-42s %8s %8s %7s\n", "Median of 51 starts", "Tecladix", "bare", "ratio");
    row("Start to the last key painted (ms)", median(ours.milliseconds), median(bare.milliseconds));
    row("Peak memory (MB)", median(ours.megabytes), median(bare.megabytes));
}

// The program is stopped while the changes pile up, so that the time is its own.
double absorb_burst(const Desktop& desktop, Program& program, int changes)
{
    kill(program.process().pid(), SIGSTOP);
    for (int change = 0; change < changes; ++change) {
        // Goes round the alphabet so that each change differs from the one before. The keysyms of
        // these letters equal their character codes: change 27 gives 'a' + 1, which is 'b'.
        KeySym letter = 'a' + change % 26;
        XChangeKeyboardMapping(desktop.display(), key::a, 1, &letter, 1);
    }
    // Returns once the server has carried out every change, so the whole burst is waiting for the
    // program before the clock starts. It also drops the notices that this client received itself.
    XSync(desktop.display(), True);
    const auto start = Clock::now();
    kill(program.process().pid(), SIGCONT);
    program.settle();
    return milliseconds_since(start);
}

// One instance serves all three measurements. The bursts come last because they leave key::a with
// another letter: after 250 changes it is 'p', as 249 % 26 is 15.
void measure_running(const Desktop& desktop)
{
    const OtherClient target;
    Program program(desktop, {"-kbd", "L101"});
    program.type_at(target.centre());
    program.point_at(key::a);

    // The counter is a running total, so only the difference belongs to the key press.
    const unsigned long before = program.round_trips();
    desktop.press_key(key::q);
    std::printf("\n%-42s %8lu\n", "Round trips for a key press", program.round_trips() - before);
    desktop.release_key(key::q);

    // A process that sleeps is switched out once more each time that it has woken.
    using namespace std::chrono_literals;
    program.settle();
    // Lets work left over from the key release die down before the first count is taken.
    std::this_thread::sleep_for(100ms);
    const double asleep = status_of(program.process(), "voluntary_ctxt_switches");
    std::this_thread::sleep_for(3s);
    std::printf("%-42s %8.0f\n\n", "Wake-ups in 3 idle seconds",
                status_of(program.process(), "voluntary_ctxt_switches") - asleep);

    std::printf("%-42s %8s %16s\n", "A burst of mapping changes", "ms", "ms per change");
    // Each burst is four times the last. If the cost grows in step with the burst, the time per
    // change stays level; if it grows faster, that column rises.
    for (const int changes : {250, 1000, 4000}) {
        const double time = absorb_burst(desktop, program, changes);
        std::printf("%-42d %8.1f %16.3f\n", changes, time, time / changes);
    }
}

} // namespace
} // namespace tecladix::test

// When something throws, the desktop is destroyed before the handler prints the reason, and the
// exit status tells a calling script of the failure.
int main()
try {
    const tecladix::test::Desktop desktop;
    tecladix::test::compare_start_ups(desktop);
    tecladix::test::measure_running(desktop);
} catch (const std::exception& failure) {
    std::fprintf(stderr, "%s\n", failure.what());
    return 1;
}
