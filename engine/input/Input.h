#pragma once
// Input as game code reads it: keys, mouse, touches, the accelerometer and a game controller,
// as they stood at the start of the frame. A provider supplies it (the window's events, or an
// InputFeed driven by a test); without one, nothing is pressed.

#include "engine/input/InputState.h"

namespace eng {

class InputProvider;

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    static bool anyKey() { return state.keys.any() || state.mouseButtons != 0; }
    static bool anyKeyDown() { return state.pressed.any() || state.mousePressed != 0; }

    // 0 left, 1 right, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    static Vec2 mousePosition() { return state.mousePosition; }
    static Vec2 mouseScrollDelta() { return state.scrollDelta; }
    // This frame's pointer movement in pixels: the first touch while there is one, else the mouse.
    static Vec2 pointerDelta() { return pointerMove; }
    // The horizontal pointer axis: the movement in reference pixels (referenceHeight over the
    // screen's height) x 0.1, per frame.
    static float GetPointerAxisX(int screenHeight, float referenceHeight = 1080.0f);

    static int touchCount() { return int(state.touches.size()); }
    // Touch i of this frame; an index out of range answers an ended touch at the origin.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches() { return state.touches; }

    static Vec3 acceleration() { return state.acceleration; }

    static bool controllerConnected() { return state.controllerConnected; }
    static float GetControllerAxis(ControllerAxis axis);
    static bool GetControllerButton(ControllerButton button);
    static bool GetControllerButtonDown(ControllerButton button);
    static bool GetControllerButtonUp(ControllerButton button);

    static const std::string& inputString() { return state.text; }

    // Not owned; null turns input off.
    static void SetProvider(InputProvider* provider);
    static InputProvider* provider() { return source; }
    // Takes the next frame's state from the provider (the engine's poll phase runs it).
    static void NewFrame(float seconds);
    static const InputState& State() { return state; }
    // Nothing pressed, no provider.
    static void Reset();

private:
    static inline InputState state;
    static inline InputProvider* source = nullptr;
    static inline Vec2 pointerMove{0, 0};
    static inline Vec2 lastMouse{0, 0};
    static inline bool mouseSeen = false;
};

}  // namespace eng
