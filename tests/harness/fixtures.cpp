/*
 * Starts and ends what the tests work on: ProgramTest keeps a separate process, and WidgetTest
 * builds the main window in the test's own process. In the latter, X events wait until settle
 * handles them, which message does before it reads the label.
 */
#include "harness/fixtures.h"

#include "app/main_window.h"
#include "app/resources.h"
#include "display/event_loop.h"
#include "display/info_area.h"
#include "support/version.h"

namespace tecladix::test {

// The old program has to finish before its successor is put in its place, and a reference from an
// earlier call is then no longer valid.
Program& ProgramTest::start(const Strings& options, const Strings& environment)
{
    TearDown();
    return program_.emplace(desktop, options, environment);
}

void ProgramTest::TearDown()
{
    if (program_) {
        EXPECT_EQ(program_->finish(), 0) << program_->process().errors();
    }
}

WidgetTest::WidgetTest()
{
    Strings words = {"tecladix", "-kbd", "L101"};
    char* argv[] = {words[0].data(), words[1].data(), words[2].data(), nullptr};
    int argc = 3;
    XtAppContext application = nullptr;
    shell = XtAppInitialize(&application, application_class, option_table().data(),
                            option_table().size(), &argc, argv, fallback_resources, nullptr, 0);
    open_main_window(shell, keyboard);
    settle();
}

WidgetTest::~WidgetTest()
{
    // Has to be fetched while the shell still exists. The server outlives all of this, as desktop
    // is destroyed after the destructor's body.
    XtAppContext application = XtWidgetToApplicationContext(shell);
    XtDestroyWidget(shell);
    XtDestroyApplicationContext(application);
    XSetErrorHandler(nullptr);
}

void WidgetTest::settle()
{
    Display* display = XtDisplay(shell);
    // Handling an event can cause new ones, so each is followed by another round trip, until one
    // brings nothing more.
    for (XSync(display, False); XPending(display) > 0; XSync(display, False)) {
        XEvent event = next_event(*keyboard);
        dispatch_event(*keyboard, event);
    }
}

std::string WidgetTest::message()
{
    settle();
    return get_label(keyboard->info->message_value);
}

std::string errors_of(const std::function<void()>& action)
{
    testing::internal::CaptureStderr();
    action();
    return testing::internal::GetCapturedStderr();
}

} // namespace tecladix::test
