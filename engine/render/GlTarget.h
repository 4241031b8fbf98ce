#pragma once
// An offscreen colour target (RGBA8, filtered, clamped) with an optional depth and stencil
// buffer: the render scale's and the bloom's. Needs a current GL context.

#include <cstdint>

namespace eng {

struct GlTarget {
    uint32_t fbo = 0, color = 0, depth = 0;
    int width = 0, height = 0;
};

// Frees what `t` held, then makes it width x height; false when the framebuffer is incomplete
// (what was made stays in `t` for FreeGlTarget).
bool MakeGlTarget(GlTarget& t, int width, int height, bool withDepth);
void FreeGlTarget(GlTarget& t);

}  // namespace eng
