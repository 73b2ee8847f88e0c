#include "display/actions.h"

#include "display/action_parameters.h"
#include "display/description.h"
#include "display/presses.h"
#include "display/synthetic_events.h"
#include "support/diagnostics.h"
#include "support/text.h"

#include <bit>
#include <limits>

namespace tecladix {
namespace {

// One run of an action.
struct Call {
    const char* action;
    Keyboard& keyboard;
    const XEvent& event;
    std::span<const char* const> words;

    [[nodiscard]] bool by_key() const { return event.type == KeyPress || event.type == KeyRelease; }
    [[nodiscard]] bool by_button() const
    {
        return event.type == ButtonPress || event.type == ButtonRelease;
    }
};

// The key that an action applies to, and whether it counts as the mouse's doing.
struct Target {
    Key* key = nullptr;
    bool by_mouse = true;
};

Target select_key(const Call& call, const char* selector)
{
    if (string_equal_ci(selector, "mouse"))
        return {call.keyboard.key_under_mouse};
    if (string_equal_ci(selector, "highlighted"))
        return {call.keyboard.mouse_highlighted_key};
    if (string_equal_ci(selector, "displayed"))
        return {call.keyboard.described_key};

    if (selector)
        print_error("unrecognised arg to %s: %s", call.action, selector);
    else if (call.by_button() || call.event.type == MotionNotify)
        return {call.keyboard.key_under_mouse};
    else if (call.by_key())
        return {keycode_to_key(call.keyboard, call.event.xkey.keycode), false};
    else
        print_error("%d isn't a key or button press or release in %s", call.event.type,
                    call.action);
    return {};
}

Target resolve_action_key(const Call& call)
{
    const ActionParameters parameters = parse_action_parameters(call.words);
    for (int extra = 0; extra < parameters.extra_selectors; ++extra)
        print_error("too many args (%zu) passed to %s action", call.words.size(), call.action);

    const Target target = select_key(call, parameters.selector);
    const auto holds = [](std::optional<bool> wanted, bool fact) {
        return wanted.value_or(fact) == fact;
    };
    const bool applies =
        target.key && holds(parameters.modifier, is_modifier_key(*target.key)) &&
        holds(parameters.tracking, call.keyboard.tracking != 0) &&
        holds(parameters.highlighted, target.key == call.keyboard.mouse_highlighted_key);
    return applies ? target : Target{};
}

void press(const Target& target)
{
    (target.by_mouse ? mouse_press : key_pressed)(*target.key);
}

void release(const Target& target)
{
    (target.by_mouse ? mouse_release : key_released)(*target.key);
}

void HighlightKey(const Call& call)
{
    if (const Target target = resolve_action_key(call); target.key)
        press(target);
}

void UnhighlightKey(const Call& call)
{
    if (const Target target = resolve_action_key(call); target.key)
        release(target);
}

void ToggleKey(const Call& call)
{
    const Target target = resolve_action_key(call);
    if (!target.key)
        return;
    if (target.by_mouse ? target.key->mouse_down : target.key->key_down)
        release(target);
    else
        press(target);
}

void SimulateKeyPress(const Call& call)
{
    if (Key* key = resolve_action_key(call).key)
        send_key_event(*key, true);
}

void SimulateKeyRelease(const Call& call)
{
    if (Key* key = resolve_action_key(call).key)
        send_key_event(*key, false);
}

void TrackKey(const Call& call)
{
    if (!resolve_action_key(call).key)
        return;
    if (!call.by_button())
        print_error("TrackKey action invoked on a non-button event");
    else if (const unsigned bit = call.event.xbutton.button - 1;
             bit < std::numeric_limits<unsigned>::digits)
        call.keyboard.tracking |= 1U << bit;
}

void UntrackKey(const Call& call)
{
    // Only for its complaints: a drag ends wherever the button comes up.
    resolve_action_key(call);
    if (call.by_button())
        call.keyboard.tracking = 0;
    else
        print_error("UntrackKey action invoked on a non-button event");
}

void DescribeKey(const Call& call)
{
    Key* key = resolve_action_key(call).key;
    if (!key)
        return;
    // A modifier key changes the text that the key on display would type.
    const bool modifiers_changed =
        call.by_key() && call.keyboard.modifier_keys[call.event.xkey.keycode];
    if (modifiers_changed || key != call.keyboard.described_key)
        describe_key(*key);
    call.keyboard.described_key = key;
}

// A row of the action table: the toolkit's procedure for an action, which knows its own name.
template <void (*function)(const Call&)>
XtActionsRec action(const char* name)
{
    static const char* const own_name = name;
    return {name, [](Widget widget, XEvent* event, String* words, Cardinal* count) {
                function({own_name, as_keyboard(widget), *event, {words, *count}});
            }};
}

// Queues a release on the old key and then a press on the new one, for the translations to act on.
void move_press(Keyboard& keyboard, const XMotionEvent& motion, Key* from, Key& to)
{
    XEvent event{};
    event.xbutton = {.type = ButtonPress,
                     .serial = motion.serial,
                     .send_event = True,
                     .display = XtDisplay(&keyboard),
                     .window = XtWindow(&keyboard),
                     .root = motion.root,
                     .subwindow = XtWindow(&to),
                     .time = motion.time,
                     .x = motion.x,
                     .y = motion.y,
                     .x_root = motion.x_root,
                     .y_root = motion.y_root,
                     .state = motion.state,
                     .button = std::countr_zero(keyboard.tracking) + 1U,
                     .same_screen = True};
    XPutBackEvent(motion.display, &event);

    // Each event goes to the head of the queue, so this one is read first.
    event.xbutton.type = ButtonRelease;
    event.xbutton.subwindow = from ? XtWindow(from) : None;
    event.xbutton.x = from ? from->core.x : 0;
    event.xbutton.y = from ? from->core.y : 0;
    event.xbutton.x_root = event.xbutton.y_root = -1;
    XPutBackEvent(motion.display, &event);
}

} // namespace

std::span<XtActionsRec> keyboard_actions()
{
    static XtActionsRec table[] = {
        action<HighlightKey>("HighlightKey"),
        action<UnhighlightKey>("UnhighlightKey"),
        action<ToggleKey>("ToggleKey"),
        action<SimulateKeyPress>("SimulateKeyPress"),
        action<SimulateKeyRelease>("SimulateKeyRelease"),
        action<TrackKey>("TrackKey"),
        action<UntrackKey>("UntrackKey"),
        action<DescribeKey>("DescribeKey"),
    };
    return table;
}

const char* keyboard_translations()
{
    return "<Motion>:   DescribeKey(mouse, unlessTracking)\n"
           "<KeyDown>:  HighlightKey() DescribeKey(unlessMod) DescribeKey(displayed)"
           "            SimulateKeyPress()\n"
           "<KeyUp>:    UnhighlightKey() DescribeKey(displayed) SimulateKeyRelease()\n"
           "<Btn1Down>: HighlightKey(unlessMod) ToggleKey(ifMod) TrackKey(unlessMod)"
           "            SimulateKeyPress(ifHighlighted) SimulateKeyRelease(unlessHighlighted)\n"
           "<Btn1Up>:   UntrackKey(highlighted) SimulateKeyRelease(highlighted, unlessMod)"
           "            UnhighlightKey(highlighted, unlessMod)\n"
           // Without "Any", the menu's grab is not made while Num Lock or Caps Lock is on.
           "Any<Btn3Down>: XawPositionSimpleMenu(keyMenu) MenuPopup(keyMenu)\n";
}

void end_drag(Keyboard& keyboard)
{
    Key* key = keyboard.mouse_highlighted_key;
    if (std::exchange(keyboard.tracking, 0) != 0 && key && !is_modifier_key(*key)) {
        send_key_event(*key, false);
        mouse_release(*key);
    }
}

void motion_action_hook(Widget widget, XtPointer closure, String /*action*/, XEvent* event,
                        String* /*words*/, Cardinal* /*count*/)
{
    Keyboard& keyboard = *static_cast<Keyboard*>(closure);
    if (widget != &keyboard || !event || event->type != MotionNotify)
        return;

    // The event knows where the pointer was. Asking the server would tell where it is by now, and
    // give a click that is still in the queue to a key that the pointer reached after it.
    Key* now = window_to_key(XtDisplay(widget), event->xmotion.subwindow);
    Key* before = std::exchange(keyboard.key_under_mouse, now);
    if (keyboard.tracking != 0 && now && now != before && !is_modifier_key(*now))
        move_press(keyboard, event->xmotion, before, *now);
}

} // namespace tecladix
