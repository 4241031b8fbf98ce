#pragma once
// Everything input offers for one frame, as a provider fills it in.

#include "engine/input/KeyCode.h"
#include "engine/math/Math.h"

#include <bitset>
#include <string>
#include <vector>

namespace eng {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// Positions are pixels from the bottom-left of the screen.
struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

struct InputState {
    std::bitset<kKeyCount> keys;      // held now
    std::bitset<kKeyCount> pressed;   // went down since the last frame
    std::bitset<kKeyCount> released;  // went up since the last frame
    Vec2 mousePosition{0, 0};
    uint8_t mouseButtons = 0;  // bit 0 left, 1 right, 2 middle
    uint8_t mousePressed = 0;
    uint8_t mouseReleased = 0;
    Vec2 scrollDelta{0, 0};
    std::vector<Touch> touches;
    // In units of gravity; a phone lying flat face up reads (0, 0, -1).
    Vec3 acceleration{0, 0, -1};
    bool controllerConnected = false;
    float axes[size_t(ControllerAxis::Count)] = {};
    uint32_t controllerButtons = 0;
    uint32_t controllerPressed = 0;
    uint32_t controllerReleased = 0;
    std::string text;  // typed this frame, UTF-8
};

}  // namespace eng
