#pragma once
// Draws the enabled cameras' views of the world, the overlays and post-processing into the
// current target. The GL renderer does it on the GPU; the null renderer (headless) only counts,
// so the component API behaves the same with no GL at all.

#include <cstdint>
#include <vector>

namespace eng {

struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
    int objects = 0;    // renderers, sprites, texts, particle systems and flares drawn
    int batches = 0;    // instanced draws of several objects
    int lit = 0;        // of the objects, those shading one or more spot or point lights
    int culled = 0;     // renderers outside every view
    int particles = 0;
    int cameras = 0;
    double cpuMs = 0;      // wall time of the render call, driver work and waits included
    double prepareMs = 0;  // of which our own culling, sorting and batching (no GL calls)
    int viewWidth = 0;     // the size the cameras drew at (the frame's size x Screen::renderScale)
    int viewHeight = 0;
};

// The cameras' drawing size for a frame of width x height at the screen's render scale.
void ScaledViewSize(int width, int height, int& viewWidth, int& viewHeight);

// Pixels read back from the frame: rows bottom to top, RGBA8.
struct FramePixels {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual bool IsNull() const = 0;
    // Draws one frame at this size in pixels.
    virtual void RenderFrame(int width, int height) = 0;
    // The frame just drawn; false (with a log line) when there is nothing to read.
    virtual bool ReadPixels(FramePixels& out) = 0;
    const RenderStats& Stats() const { return stats; }

protected:
    RenderStats stats;
};

}  // namespace eng
