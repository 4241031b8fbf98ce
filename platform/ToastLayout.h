#pragma once
// Where the fallback toast draws: a background 80 % of the screen wide (600 to 1920 pixels),
// centred, and the text in the largest font size that keeps it narrower than 80 % of the background.

#include "platform/SdkDevice.h"

#include <array>
#include <functional>
#include <string_view>

namespace Vorlix {

struct ToastLayout {
    static constexpr std::array<int, 8> kFontSizeOptions = {118, 102, 96, 80, 64, 48, 32, 24};
    // The text's size on one line at a font size, padding included.
    using Measure = std::function<eng::Vec2(std::string_view text, int fontSize)>;

    int fontSize = 24;
    ScreenRect background;
    ScreenRect label;

    static ToastLayout Compute(std::string_view text, float screenWidth, float screenHeight, const Measure& measure);
};

}  // namespace Vorlix
