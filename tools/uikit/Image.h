#pragma once
// An RGBA picture drawn with coverage functions (signed distances), written as PNG.

#include <filesystem>
#include <functional>
#include <vector>

namespace uikit {

struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
};

class Image {
public:
    Image(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }

    // Composites colour over the picture wherever coverage(x, y) (0..1, at pixel centres) is set.
    void Paint(const std::function<float(float x, float y)>& coverage, Rgba colour);
    // Composites a colour that varies per pixel (gradients, colour wheels); alpha is its coverage.
    void Shade(const std::function<Rgba(float x, float y)>& colourAt);
    // Removes what lies under the coverage (cuts a gap).
    void Erase(const std::function<float(float x, float y)>& coverage);
    // Draws an alpha mask (one byte per pixel) at the given offset in the colour.
    void PaintMask(const std::vector<unsigned char>& mask, int maskWidth, int maskHeight, int left, int top, Rgba colour);

    // Copies src over this picture with its top-left at (left, top); what falls outside is cut.
    void Blit(const Image& src, int left, int top);

    bool WritePng(const std::filesystem::path& path) const;

private:
    void Over(size_t index, Rgba colour, float alpha);

    int width, height;
    std::vector<Rgba> pixels;
};

// Signed distances in pixels, negative inside.
float RoundedBox(float x, float y, float cx, float cy, float halfWidth, float halfHeight, float radius);
float Capsule(float x, float y, float ax, float ay, float bx, float by, float radius);
// Anti-aliased coverage of a signed distance.
float Cover(float distance);

}  // namespace uikit
