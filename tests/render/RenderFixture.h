#pragma once
// Engines for the render tests: headless (null renderer) or with an offscreen GL surface through
// SDL's offscreen driver on Mesa, as CI has no display.

#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderSystem.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

namespace rendertest {

// Where the test-only assets live (the render test scene).
std::filesystem::path TestAssets();

class RenderFixture : public ::testing::Test {
protected:
    // offscreen: a real GL context; else the null renderer.
    void Boot(bool offscreen, int width = 320, int height = 180);
    void TearDown() override;
    void Step(int frames = 1);
    // Draws a frame and reads it back.
    eng::FramePixels Capture();

    std::unique_ptr<eng::Window> window;
    std::unique_ptr<eng::Engine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    eng::MemoryLogSink logs;
};

// Mean absolute difference of two frames, per channel, 0..255.
double FrameDifference(const eng::FramePixels& a, const eng::FramePixels& b);
// Standard deviation of the frame's luminance: near 0 for a blank frame.
double LumaSpread(const eng::FramePixels& f);

}  // namespace rendertest
