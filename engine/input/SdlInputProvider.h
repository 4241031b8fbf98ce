#pragma once
// Input from the window's SDL events: keyboard, mouse, touch, the first game controller, and the
// accelerometer. Without a sensor (desktop) the tilt comes from the A and D keys or the left
// stick, easing in as a phone being turned would.

#include "engine/input/InputFeed.h"

union SDL_Event;
struct _SDL_GameController;
struct _SDL_Sensor;

namespace eng {

class SdlInputProvider : public InputFeed {
public:
    // Sideways gravity at full desktop tilt: past the 0.2 g that steers fully at the default
    // sensitivity, so a key press reaches full lock.
    static constexpr float kDesktopTilt = 0.35f;
    // How fast the desktop tilt follows the keys (fraction per second).
    static constexpr float kTiltRate = 10.0f;

    SdlInputProvider();
    ~SdlInputProvider() override;

    // Window points are scaled to pixels and flipped to a bottom-left origin.
    void HandleEvent(const SDL_Event& event);
    void Collect(InputState& state, float seconds) override;

    static KeyCode FromScancode(int scancode);

private:
    void OpenController(int deviceIndex);
    Vec2 ToPixels(float x, float y) const;

    _SDL_GameController* pad = nullptr;
    int padInstance = -1;
    _SDL_Sensor* sensor = nullptr;
    float tilt = 0;
};

}  // namespace eng
