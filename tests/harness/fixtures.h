// The two ways to test with a server: the whole program from outside, or its widgets from within.
#pragma once

// Before Xlib, whose macros include None and Bool.
#include <gmock/gmock.h>

#include "display/keyboard.h"
#include "harness/program.h"

namespace tecladix::test {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

class ProgramTest : public testing::Test {
protected:
    // Ends the program that was running, if any, and checks that it ended well.
    Program& start(const Strings& options = {"-kbd", "L101"}, const Strings& environment = {});
    void TearDown() override;

    Desktop desktop;

private:
    std::optional<Program> program_;
};

// The main window, with "L101", in this process. Its events are handled only by `settle`.
class WidgetTest : public testing::Test {
protected:
    WidgetTest();
    ~WidgetTest() override;

    void settle();
    Key& key(KeyCode keycode) { return *keycode_to_key(*keyboard, keycode); }
    std::string message();

    Desktop desktop;
    Widget shell = nullptr;
    Keyboard* keyboard = nullptr;
};

// What an action prints on the standard error stream.
std::string errors_of(const std::function<void()>& action);

} // namespace tecladix::test
