/*
 * Blends four neighbouring pixels by how far the sample point lies between their centres.
 */
#include "engine/render/TextureSampling.h"

#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace eng {

Color SampleBilinear(const Texture& texture, float u, float v) {
    const int w = texture.width(), h = texture.height();
    // Clamping lets NaN through, and turning it into an int below would be undefined.
    if (w <= 0 || h <= 0 || !std::isfinite(u) || !std::isfinite(v)) return Color::Clear();
    // Pixel centres sit at half steps; rows are stored top first.
    const float x = std::clamp(u, 0.0f, 1.0f) * float(w) - 0.5f;
    const float y = (1.0f - std::clamp(v, 0.0f, 1.0f)) * float(h) - 0.5f;
    // With width 4, u = 0.5 gives x = 1.5, halfway between columns 1 and 2. At u = 0, x is -0.5
    // and column -1 is clamped to 0, so the edge colour stays unmixed.
    const float fx = std::floor(x), fy = std::floor(y);
    const float tx = x - fx, ty = y - fy;
    auto at = [&](int px, int py) { return texture.GetPixel(std::clamp(px, 0, w - 1), std::clamp(py, 0, h - 1)); };
    const int x0 = int(fx), y0 = int(fy);
    const Color c00 = at(x0, y0), c10 = at(x0 + 1, y0), c01 = at(x0, y0 + 1), c11 = at(x0 + 1, y0 + 1);
    auto lerp = [](const Color& a, const Color& b, float t) {
        return Color{a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
    };
    return lerp(lerp(c00, c10, tx), lerp(c01, c11, tx), ty);
}

}  // namespace eng
