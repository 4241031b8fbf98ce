#pragma once
// Bloom: the finished frame is scaled down to a quarter, its bright parts are kept and blurred at
// an eighth, and added back onto the frame. (The colour temperature costs nothing here: every
// shader applies it as it writes.) On a software rasteriser the blurred image is read back and
// only the screen tiles it brightens are added, the same pixels for a fraction of the fill.

#include "engine/render/GlTarget.h"

#include <cstdint>
#include <vector>

namespace eng {

class GlDevice;
class PostProcessVolume;

class GlPostProcess {
public:
    ~GlPostProcess();
    // Adds bloom to the frame in the default framebuffer; answers the draw calls made.
    int Apply(const PostProcessVolume& volume, GlDevice& device, uint32_t fullScreenVao, int width, int height);
    void Release();

    // Screen rectangles (x0, y0, x1, y1 in pixels, GL's bottom-up rows, in tiles of `tile`
    // pixels, joined along rows) where adding the `bw` x `bh` RGBA8 bloom image, scaled by
    // `scale` as the composite does, changes any pixel of a width x height 8-bit frame. Pixels
    // outside them would gain less than half a step and round to what they were.
    static void VisibleRects(const uint8_t* rgba, int bw, int bh, int width, int height, float scale, int tile,
                             std::vector<int>& rects);

private:
    GlTarget quarter, bloom;
    uint32_t generation = 0;
    uint32_t rectVao = 0, rectVbo = 0;
    std::vector<uint8_t> readback;
    std::vector<int> rects;
    std::vector<float> rectVertices;
};

}  // namespace eng
