/*
 * Boots a small engine for the render tests, steps it at a fixed 60 frames a second and measures
 * captured frames. Boot must come before Step or Capture, as it creates the engine and renderer
 * they use. Screen size and RenderSettings are global, so they are set on the way in and partly
 * restored on the way out.
 */
#include "RenderFixture.h"

#include "engine/app/EngineModules.h"
#include "engine/app/RenderTestScene.h"
#include "engine/app/Screen.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/SceneManager.h"

#include <cmath>

// Mesa's software GL driver keeps some allocations until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:_dri.so\nleak:libLLVM\n"; }

namespace rendertest {

std::filesystem::path TestAssets() { return std::filesystem::path(LANESPLIT_ASSET_DIR).parent_path() / "tests" / "assets"; }

void RenderFixture::Boot(bool offscreen, int width, int height) {
    eng::Log::SetConsoleEnabled(false);
    eng::RenderSettings::Reset();
    eng::Screen::SetSize(width, height);
    if (offscreen) {
        eng::WindowConfig wc;
        wc.offscreen = true;
        wc.width = width;
        wc.height = height;
        std::string error;
        window = eng::Window::Create(wc, error);
        ASSERT_TRUE(window) << "no offscreen GL: " << error;
    }
    // Without a window the engine runs headless, and the render system below gets a null window
    // pointer.
    eng::EngineConfig config;
    config.headless = !offscreen;
    config.extraAssetRoots.push_back(TestAssets());
    engine = std::make_unique<eng::Engine>(std::move(config));
    eng::InstallEngineModules(*engine);
    eng::RenderTestScene::Register(engine->Registry());
    render = std::make_unique<eng::RenderSystem>(*engine, window.get());
    engine->Scenes().CreateScene("Test");
}

void RenderFixture::TearDown() {
    // The render system was given the engine and the window, so it goes first and the window last.
    render.reset();
    engine.reset();
    window.reset();
    eng::RenderSettings::Reset();
    eng::Screen::SetRenderScale(1);
}

void RenderFixture::Step(int frames) {
    for (int i = 0; i < frames; ++i) engine->Frame(1.0f / 60.0f);
}

eng::FramePixels RenderFixture::Capture() {
    // Draws one frame first, so the pixels show the scene as it is now.
    Step();
    eng::FramePixels px;
    render->renderer().ReadPixels(px);
    return px;
}

double FrameDifference(const eng::FramePixels& a, const eng::FramePixels& b) {
    // Frames that cannot be compared count as the largest possible difference.
    if (a.rgba.size() != b.rgba.size() || a.rgba.empty()) return 255.0;
    double sum = 0;
    for (size_t i = 0; i < a.rgba.size(); ++i)
        if (i % 4 != 3) sum += std::abs(int(a.rgba[i]) - int(b.rgba[i]));
    // Three of every four bytes were summed, alpha being skipped, so the result is the mean per
    // colour channel.
    return sum / double(a.rgba.size() / 4 * 3);
}

double LumaSpread(const eng::FramePixels& f) {
    if (f.rgba.empty()) return 0;
    double sum = 0, sq = 0;
    size_t n = f.rgba.size() / 4;
    for (size_t i = 0; i < n; ++i) {
        double y = 0.299 * f.rgba[i * 4] + 0.587 * f.rgba[i * 4 + 1] + 0.114 * f.rgba[i * 4 + 2];
        sum += y;
        sq += y * y;
    }
    double mean = sum / double(n);
    // Standard deviation of brightness: 0 for a flat image. Rounding can push the variance just
    // below zero, and the max keeps sqrt from returning NaN.
    return std::sqrt(std::max(sq / double(n) - mean * mean, 0.0));
}

}  // namespace rendertest
