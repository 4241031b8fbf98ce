/*
 * Tries the font sizes from largest to smallest and builds both rectangles from the first that
 * fits.
 */
#include "platform/ToastLayout.h"

#include <algorithm>

namespace Vorlix {

ToastLayout ToastLayout::Compute(std::string_view text, float screenWidth, float screenHeight, const Measure& measure) {
    const float backgroundWidth = std::clamp(0.8f * screenWidth, 600.0f, 1920.0f);
    const float widest = 0.8f * backgroundWidth;
    ToastLayout layout;
    eng::Vec2 size(0, 0);
    for (int option : kFontSizeOptions) {
        layout.fontSize = option;
        size = measure(text, option);
        // On a screen 1000 pixels wide the background is 800 and the limit 640. If no size fits,
        // the last one, 24, stays and the text is wider than the limit.
        if (size.x < widest) break;
    }
    const float backgroundHeight = size.y + 44;
    layout.background = {screenWidth / 2 - backgroundWidth / 2, screenHeight / 2 - backgroundHeight / 2, backgroundWidth,
                         backgroundHeight};
    layout.label = {layout.background.x + backgroundWidth / 2 - size.x / 2, layout.background.y + 22, size.x, size.y};
    return layout;
}

}  // namespace Vorlix
