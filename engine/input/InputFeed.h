#pragma once
// A provider fed by calls: a key went down, a finger moved. Between two frames it gathers the
// changes and hands them out as one frame's state, with presses and releases that came and went
// inside the frame still seen. Tests drive it directly; the window's provider feeds it from events.
//
//   eng::InputFeed feed;
//   eng::Input::SetProvider(&feed);
//   feed.KeyDown(eng::KeyCode::Space);   // Input::GetKeyDown(Space) holds on the next frame

#include "engine/input/InputProvider.h"
#include "engine/input/InputState.h"

#include <vector>

namespace eng {

class InputFeed : public InputProvider {
public:
    void KeyDown(KeyCode key);
    void KeyUp(KeyCode key);
    void Tap(KeyCode key) {
        KeyDown(key);
        KeyUp(key);
    }
    void MouseMove(const Vec2& position) { mouse = position; }
    void MouseButton(int button, bool down);
    void Scroll(const Vec2& delta) { scroll += delta; }
    void FingerDown(int fingerId, const Vec2& position);
    void FingerMove(int fingerId, const Vec2& position);
    void FingerUp(int fingerId, bool canceled = false);
    void SetAcceleration(const Vec3& g) { accel = g; }
    void SetControllerConnected(bool on) { controller = on; }
    void ControllerAxis(eng::ControllerAxis axis, float value);
    void ControllerButton(eng::ControllerButton button, bool down);
    void Text(const std::string& utf8) { text += utf8; }
    // Lets go of everything held (focus lost).
    void ReleaseAll();

    void Collect(InputState& state, float seconds) override;

protected:
    const std::bitset<kKeyCount>& HeldKeys() const { return keys; }
    float Axis(eng::ControllerAxis axis) const { return axes[size_t(axis)]; }
    Vec3 accel{0, 0, -1};

private:
    struct Finger {
        int id;
        Vec2 position;
        Vec2 reported;
        bool began = true;
        bool ended = false;
        bool canceled = false;
        bool gone = false;  // its end was reported
    };

    std::bitset<kKeyCount> keys, pressed, released;
    Vec2 mouse{0, 0};
    uint8_t buttons = 0, buttonsPressed = 0, buttonsReleased = 0;
    Vec2 scroll{0, 0};
    std::vector<Finger> fingers;
    bool controller = false;
    float axes[size_t(eng::ControllerAxis::Count)] = {};
    uint32_t padButtons = 0, padPressed = 0, padReleased = 0;
    std::string text;
};

}  // namespace eng
