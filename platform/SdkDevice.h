#pragma once
// What the default channel says about the device: its unique identifier, screen and safe area,
// and which player platform it is.

#include "engine/math/Math.h"

#include <functional>
#include <string>

namespace Vorlix {

struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    bool operator==(const ScreenRect&) const = default;
};

class SdkDevice {
public:
    // An identifier made once per installation and kept in the preferences store: random, so it
    // says nothing about the machine or its owner.
    static std::string UniqueId();
    static constexpr const char* kUniqueIdKey = "vorlix_device_unique_id";

    // The screen in pixels: the engine's drawable size, unless a provider answers instead.
    static eng::Vec2 ScreenSize();
    static ScreenRect SafeArea();
    // A platform with other knowledge (a notch, a mini-game frame) sets these; empty goes back.
    static void SetScreenProvider(std::function<eng::Vec2()> provider);
    static void SetSafeAreaProvider(std::function<ScreenRect()> provider);

    static bool IsAndroid();
    static bool IsIPhone();
};

}  // namespace Vorlix
