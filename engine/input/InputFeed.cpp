/*
 * Gathers input calls made between two frames and turns them into one frame's state. The calls
 * keep two kinds of data: what is held now, and the edges (presses and releases) since the last
 * Collect. An edge is recorded when the held state really changes, so a repeated down is no second
 * press. Collect copies both kinds out, then clears the edges, scroll and text, while held keys,
 * buttons and axes carry over.
 */
#include "engine/input/InputFeed.h"

#include <algorithm>

namespace eng {

void InputFeed::KeyDown(KeyCode key) {
    if (key == KeyCode::None || int(key) >= kKeyCount) return;
    // The test has to come before the set below, or no press would be seen. Down and up within one
    // frame leaves the key in both pressed and released, but not in keys.
    if (!keys.test(size_t(key))) pressed.set(size_t(key));
    keys.set(size_t(key));
}

void InputFeed::KeyUp(KeyCode key) {
    if (key == KeyCode::None || int(key) >= kKeyCount) return;
    if (keys.test(size_t(key))) released.set(size_t(key));
    keys.reset(size_t(key));
}

void InputFeed::MouseButton(int button, bool down) {
    if (button < 0 || button >= 8) return;
    uint8_t bit = uint8_t(1u << button);
    if (down && !(buttons & bit)) buttonsPressed |= bit;
    if (!down && (buttons & bit)) buttonsReleased |= bit;
    buttons = down ? uint8_t(buttons | bit) : uint8_t(buttons & ~bit);
}

void InputFeed::FingerDown(int fingerId, const Vec2& position) {
    // An ended finger waiting to be reported is passed over, so an id reused within the frame gets
    // its own entry and the old touch still reports its end.
    for (Finger& f : fingers)
        if (f.id == fingerId && !f.ended) {
            f.position = position;
            return;
        }
    fingers.push_back({fingerId, position, position});
}

void InputFeed::FingerMove(int fingerId, const Vec2& position) {
    for (Finger& f : fingers)
        if (f.id == fingerId && !f.ended) f.position = position;
}

void InputFeed::FingerUp(int fingerId, bool canceled) {
    for (Finger& f : fingers)
        if (f.id == fingerId && !f.ended) {
            f.ended = true;
            f.canceled = canceled;
        }
}

void InputFeed::ControllerAxis(eng::ControllerAxis axis, float value) {
    if (axis < eng::ControllerAxis::Count) axes[size_t(axis)] = std::clamp(value, -1.0f, 1.0f);
}

void InputFeed::ControllerButton(eng::ControllerButton button, bool down) {
    if (button >= eng::ControllerButton::Count) return;
    uint32_t bit = 1u << int(button);
    if (down && !(padButtons & bit)) padPressed |= bit;
    if (!down && (padButtons & bit)) padReleased |= bit;
    padButtons = down ? padButtons | bit : padButtons & ~bit;
}

void InputFeed::ReleaseAll() {
    // Going through KeyUp and MouseButton records a release edge for whatever was held; the rest
    // is untouched.
    for (size_t k = 0; k < size_t(kKeyCount); ++k)
        if (keys.test(k)) KeyUp(KeyCode(k));
    for (int b = 0; b < 8; ++b) MouseButton(b, false);
    for (Finger& f : fingers) FingerUp(f.id, true);
    for (int b = 0; b < int(eng::ControllerButton::Count); ++b) ControllerButton(eng::ControllerButton(b), false);
}

void InputFeed::Collect(InputState& s, float) {
    s.keys = keys;
    s.pressed = pressed;
    s.released = released;
    pressed.reset();
    released.reset();
    s.mousePosition = mouse;
    s.mouseButtons = buttons;
    s.mousePressed = buttonsPressed;
    s.mouseReleased = buttonsReleased;
    buttonsPressed = buttonsReleased = 0;
    s.scrollDelta = scroll;
    scroll = {0, 0};

    // A finger that went down and up within one frame shows Began now and Ended next frame.
    s.touches.clear();
    for (Finger& f : fingers) {
        Touch t;
        t.fingerId = f.id;
        t.position = f.position;
        t.deltaPosition = f.position - f.reported;
        // Began is tested before ended, which stays set for the next Collect. Moves made before
        // this first report change the position but give no delta.
        if (f.began) {
            t.phase = TouchPhase::Began;
            t.deltaPosition = {0, 0};
            f.began = false;
        } else if (f.ended) {
            t.phase = f.canceled ? TouchPhase::Canceled : TouchPhase::Ended;
            f.gone = true;
        } else {
            t.phase = t.deltaPosition == Vec2(0, 0) ? TouchPhase::Stationary : TouchPhase::Moved;
        }
        f.reported = f.position;
        s.touches.push_back(t);
    }
    fingers.erase(std::remove_if(fingers.begin(), fingers.end(), [](const Finger& f) { return f.gone; }), fingers.end());

    s.acceleration = accel;
    s.controllerConnected = controller;
    std::copy(std::begin(axes), std::end(axes), std::begin(s.axes));
    s.controllerButtons = padButtons;
    s.controllerPressed = padPressed;
    s.controllerReleased = padReleased;
    padPressed = padReleased = 0;
    // A moved-from string has unspecified contents, hence the clear.
    s.text = std::move(text);
    text.clear();
}

}  // namespace eng
