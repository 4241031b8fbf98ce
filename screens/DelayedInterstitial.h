#pragma once
// The delayed interstitial of the pause and settings screens on the app's return from the
// background: the click blocker shows at once and hides after half the remote delay, the "inout"
// interstitial is asked for after the whole delay. The screen opens at time scale 0, so both
// waits are real time; they run as routines on the screen, so they die with it.

#include <functional>

namespace eng {
class Component;
class GameObject;
}  // namespace eng

class DelayedInterstitial {
public:
    static void Start(eng::Component& host, eng::GameObject* blocker, std::function<void()> onClosed);
};
