/*
 * Scales a frame size for the cameras, rounding to nearest: 1921 at 0.5 gives 961. The result
 * stays between 1 and the full size.
 */
#include "engine/render/Renderer.h"

#include "engine/app/Screen.h"

#include <algorithm>
#include <cmath>

namespace eng {

void ScaledViewSize(int width, int height, int& viewWidth, int& viewHeight) {
    const float scale = Screen::renderScale();
    viewWidth = std::clamp(int(std::lround(float(width) * scale)), 1, std::max(width, 1));
    viewHeight = std::clamp(int(std::lround(float(height) * scale)), 1, std::max(height, 1));
}

}  // namespace eng
