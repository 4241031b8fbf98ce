/*
 * Answers input queries from one shared snapshot, which NewFrame has the provider refresh, so
 * queries between two calls agree with each other. Without a provider the snapshot is reset and
 * nothing reads as pressed.
 */
#include "engine/input/Input.h"

#include "engine/input/InputProvider.h"

namespace eng {

namespace {
bool ValidKey(KeyCode k) { return k != KeyCode::None && int(k) < kKeyCount; }
// Tested before the shifts below, so an index outside 0 to 7 answers false instead of shifting by
// a bad amount.
bool ValidButton(int b) { return b >= 0 && b < 8; }
}  // namespace

bool Input::GetKey(KeyCode key) { return ValidKey(key) && state.keys.test(size_t(key)); }
bool Input::GetKeyDown(KeyCode key) { return ValidKey(key) && state.pressed.test(size_t(key)); }
bool Input::GetKeyUp(KeyCode key) { return ValidKey(key) && state.released.test(size_t(key)); }

bool Input::GetMouseButton(int b) { return ValidButton(b) && (state.mouseButtons >> b) & 1; }
bool Input::GetMouseButtonDown(int b) { return ValidButton(b) && (state.mousePressed >> b) & 1; }
bool Input::GetMouseButtonUp(int b) { return ValidButton(b) && (state.mouseReleased >> b) & 1; }

Touch Input::GetTouch(int index) {
    // A bad index gives a default touch marked Ended, so a caller holding an old index sees the
    // touch as over.
    if (index < 0 || index >= int(state.touches.size())) {
        Touch t;
        t.phase = TouchPhase::Ended;
        return t;
    }
    return state.touches[size_t(index)];
}

float Input::GetControllerAxis(ControllerAxis axis) {
    return axis < ControllerAxis::Count ? state.axes[size_t(axis)] : 0.0f;
}

bool Input::GetControllerButton(ControllerButton b) { return b < ControllerButton::Count && (state.controllerButtons >> int(b)) & 1u; }
bool Input::GetControllerButtonDown(ControllerButton b) { return b < ControllerButton::Count && (state.controllerPressed >> int(b)) & 1u; }
bool Input::GetControllerButtonUp(ControllerButton b) { return b < ControllerButton::Count && (state.controllerReleased >> int(b)) & 1u; }

void Input::SetProvider(InputProvider* provider) { source = provider; }

float Input::GetPointerAxisX(int screenHeight, float referenceHeight) {
    if (screenHeight <= 0) return 0.0f;
    // Scaling by height makes the same share of the screen count the same: with a reference of
    // 1080, 20 pixels on a 2160-high screen give 20 * 0.5 * 0.1 = 1.
    return pointerMove.x * (referenceHeight / float(screenHeight)) * 0.1f;
}

void Input::NewFrame(float seconds) {
    if (!source) {
        state = {};
        pointerMove = {0, 0};
        // Makes the next provider's first frame count as the first sight of the mouse.
        mouseSeen = false;
        return;
    }
    source->Collect(state, seconds);
    // The first frame a mouse is seen has no movement, so a pointer that starts far from the
    // origin does not jump.
    const Vec2 mouseMove = mouseSeen ? state.mousePosition - lastMouse : Vec2(0, 0);
    lastMouse = state.mousePosition;
    mouseSeen = true;
    // The first touch takes precedence over the mouse. lastMouse is updated during touches too, so
    // the mouse does not jump when they end.
    pointerMove = state.touches.empty() ? mouseMove : state.touches.front().deltaPosition;
}

void Input::Reset() {
    state = {};
    source = nullptr;
    pointerMove = {0, 0};
    mouseSeen = false;
}

}  // namespace eng
