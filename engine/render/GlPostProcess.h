#pragma once
// Bloom: the finished frame is scaled down to a quarter, its bright parts are kept and blurred at
// an eighth, and added back onto the frame. (The colour temperature costs nothing here: every
// shader applies it as it writes.)

#include <cstdint>

namespace eng {

class GlDevice;
class PostProcessVolume;

class GlPostProcess {
public:
    ~GlPostProcess();
    // Adds bloom to the frame in the default framebuffer; answers the draw calls made.
    int Apply(const PostProcessVolume& volume, GlDevice& device, uint32_t fullScreenVao, int width, int height);
    void Release();

private:
    struct Target {
        uint32_t fbo = 0, color = 0, depth = 0;
        int width = 0, height = 0;
    };
    static bool Make(Target& t, int width, int height, bool withDepth);
    static void Free(Target& t);

    Target quarter, bloom;
    uint32_t generation = 0;
};

}  // namespace eng
