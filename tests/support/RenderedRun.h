#pragma once
// A run drawn into an offscreen window of a given size, as the picture and frame tests ride it:
// the window, the engine, its renderer and the run driver, made and torn down outside the leak
// checker's view of the GL driver.

#include "engine/app/Window.h"
#include "engine/render/RenderSystem.h"
#include "support/OffscreenSurface.h"
#include "support/RunDriver.h"
#include "support/TestEngine.h"

#include <memory>
#include <string>

namespace test {

struct RenderedRun {
    // False (error says why) when this machine has no offscreen GL.
    bool Open(int width, int height, std::string& error) {
        OutsideLeakChecks([&] {
            eng::WindowConfig wc;
            wc.offscreen = true;
            wc.width = width;
            wc.height = height;
            window = eng::Window::Create(wc, error);
        });
        if (!window) return false;
        TestEngine::Options o = RunDriver::EngineOptions();
        o.headless = false;
        engine = std::make_unique<TestEngine>(o);
        OutsideLeakChecks([&] { render = std::make_unique<eng::RenderSystem>(engine->engine(), window.get()); });
        driver = std::make_unique<RunDriver>(*engine);
        return true;
    }
    void Close() {
        driver.reset();
        OutsideLeakChecks([&] {
            render.reset();
            engine.reset();
            window.reset();
        });
    }

    std::unique_ptr<eng::Window> window;
    std::unique_ptr<TestEngine> engine;
    std::unique_ptr<eng::RenderSystem> render;
    std::unique_ptr<RunDriver> driver;
};

}  // namespace test
