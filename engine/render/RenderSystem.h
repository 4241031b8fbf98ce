#pragma once
// Owns the renderer of a run and draws each frame in the engine's render phase: the GL renderer
// on a window's (or offscreen surface's) context, else the null renderer. Also the debug GUI,
// pending screenshots and the buffer swap.

#include "engine/render/Renderer.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

union SDL_Event;

namespace eng {

class Engine;
class Window;
class ImGuiLayer;

class RenderSystem {
public:
    // With a window: the GL renderer (the null one, with a log line, when GL cannot draw).
    RenderSystem(Engine& engine, Window* window);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    // The one of this run, or null.
    static RenderSystem* Current() { return current; }

    Renderer& renderer() { return *active; }
    bool IsNull() const { return active->IsNull(); }
    ImGuiLayer* gui() { return imgui.get(); }
    void ProcessEvent(const SDL_Event& event);

    // Writes the next frame drawn (with the GUI) to a PNG file.
    void RequestScreenshot(std::string path) { shotPath = std::move(path); }
    bool lastScreenshotWritten() const { return shotWritten; }

    // Draws now (the render phase calls this).
    void Frame();

private:
    Engine& engine;
    Window* window;
    std::unique_ptr<Renderer> active;
    std::unique_ptr<ImGuiLayer> imgui;
    uint32_t hook = 0;
    std::string shotPath;
    bool shotWritten = false;
    std::optional<std::chrono::steady_clock::time_point> lastFrameAt;
    double realFrameSeconds = 0;
    static inline RenderSystem* current = nullptr;
};

}  // namespace eng
