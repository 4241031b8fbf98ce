#pragma once
// The headless renderer: no GL; counts what would be drawn so stats and tests still see it.

#include "engine/render/Renderer.h"

namespace eng {

class NullRenderer : public Renderer {
public:
    bool IsNull() const override { return true; }
    void RenderFrame(int width, int height) override;
    bool ReadPixels(FramePixels& out) override;
};

}  // namespace eng
