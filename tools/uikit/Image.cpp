/*
 * Holds a picture as float RGBA with straight alpha and offers the drawing operations on it.
 * Paint, Shade and PaintMask all end in Over, which composites one pixel, while Erase only lowers
 * alpha and Blit replaces pixels outright. Shapes come from signed distances in pixels that Cover
 * turns into smoothed coverage. Values become bytes only in WritePng.
 */
#include "tools/uikit/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <stb/stb_image_write.h>

namespace uikit {

// A new picture is white but fully transparent.
Image::Image(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * static_cast<size_t>(h), Rgba{1, 1, 1, 0}) {}

void Image::Over(size_t index, Rgba c, float alpha) {
    Rgba& d = pixels[index];
    // Painting at alpha 0.5 over an opaque pixel averages the two colours and stays opaque; over a
    // clear pixel it takes the new colour whole, with alpha 0.5. The early return avoids dividing
    // by zero when both are clear.
    const float outA = alpha + d.a * (1 - alpha);
    if (outA <= 0) return;
    // Straight alpha: colours blend by their share of the result.
    d.r = (c.r * alpha + d.r * d.a * (1 - alpha)) / outA;
    d.g = (c.g * alpha + d.g * d.a * (1 - alpha)) / outA;
    d.b = (c.b * alpha + d.b * d.a * (1 - alpha)) / outA;
    d.a = outA;
}

void Image::Paint(const std::function<float(float, float)>& coverage, Rgba colour) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float c = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (c > 0) Over(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x), colour, c * colour.a);
        }
}

void Image::Shade(const std::function<Rgba(float, float)>& colourAt) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgba c = colourAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            if (c.a > 0) Over(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x), c, c.a);
        }
}

void Image::Erase(const std::function<float(float, float)>& coverage) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const float c = coverage(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)].a *= 1 - std::clamp(c, 0.0f, 1.0f);
        }
}

void Image::PaintMask(const std::vector<unsigned char>& mask, int mw, int mh, int left, int top, Rgba colour) {
    for (int y = 0; y < mh; ++y)
        for (int x = 0; x < mw; ++x) {
            const int px = left + x, py = top + y;
            // Parts of the mask outside the picture are skipped, so left and top may be negative.
            if (px < 0 || py < 0 || px >= width || py >= height) continue;
            const float c = mask[static_cast<size_t>(y) * static_cast<size_t>(mw) + static_cast<size_t>(x)] / 255.0f;
            if (c > 0) Over(static_cast<size_t>(py) * static_cast<size_t>(width) + static_cast<size_t>(px), colour, c * colour.a);
        }
}

bool Image::WritePng(const std::filesystem::path& path) const {
    std::vector<uint8_t> bytes;
    bytes.reserve(pixels.size() * 4);
    auto byte = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    for (const Rgba& p : pixels) {
        // Fully clear pixels keep white, so filtering at the edge never pulls in a dark fringe.
        const bool clear = byte(p.a) == 0;
        bytes.push_back(clear ? 255 : byte(p.r));
        bytes.push_back(clear ? 255 : byte(p.g));
        bytes.push_back(clear ? 255 : byte(p.b));
        bytes.push_back(byte(p.a));
    }
    return stbi_write_png(path.string().c_str(), width, height, 4, bytes.data(), width * 4) != 0;
}

void Image::Blit(const Image& src, int left, int top) {
    for (int y = 0; y < src.height; ++y) {
        const int ty = top + y;
        if (ty < 0 || ty >= height) continue;
        for (int x = 0; x < src.width; ++x) {
            const int tx = left + x;
            if (tx < 0 || tx >= width) continue;
            // Overwrites alpha as well, so clear pixels in src also clear what was here.
            pixels[static_cast<size_t>(ty) * static_cast<size_t>(width) + static_cast<size_t>(tx)] =
                src.pixels[static_cast<size_t>(y) * static_cast<size_t>(src.width) + static_cast<size_t>(x)];
        }
    }
}

float RoundedBox(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    // Measures from a box shrunk by the radius, then takes the radius off again, which rounds the
    // corners. With half-size 10 and radius 4, a point 12 px right of the centre gives qx 6 and a
    // distance of 2.
    const float qx = std::fabs(x - cx) - hw + radius;
    const float qy = std::fabs(y - cy) - hh + radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius) {
    const float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    // h is the nearest point along the segment, 0 at a and 1 at b, and the clamp makes the ends
    // round. The two ends must differ, since their squared distance is the divisor.
    const float h = std::clamp((px * dx + py * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
    return std::hypot(px - dx * h, py - dy * h) - radius;
}

// Spreads the edge over one pixel: distance -0.5 gives 1, 0 gives 0.5, and 0.5 gives 0.
float Cover(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

}  // namespace uikit
