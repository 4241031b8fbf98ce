#pragma once
// Dear ImGui over the window's GL context: the debug overlay (F3: the real frame time beside the
// game's time step, the render call's wall time and our own preparation in it, draw calls,
// triangles, objects) and a frame other code can draw into (the fallback toast) through
// draw callbacks. Without a window (headless) no GUI exists and callbacks never run.

#include "engine/render/Renderer.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
union SDL_Event;

namespace eng {

class ImGuiLayer {
public:
    using CallbackId = uint32_t;
    // fn runs inside the GUI frame, after the overlay, each frame a GUI exists. Callbacks may add or
    // remove callbacks; such changes apply from the next frame.
    static CallbackId AddDrawCallback(std::function<void()> fn);
    static void RemoveDrawCallback(CallbackId id);
    // Whether a GUI draws in this run.
    static bool Active() { return current != nullptr; }

    ImGuiLayer() = default;
    ~ImGuiLayer();
    ImGuiLayer(const ImGuiLayer&) = delete;
    ImGuiLayer& operator=(const ImGuiLayer&) = delete;

    bool Init(SDL_Window* window, void* glContext, std::string& error);
    void Shutdown();
    // Feeds the GUI; F3 toggles the overlay.
    void ProcessEvent(const SDL_Event& event);
    // Builds and draws the GUI frame over what the renderer drew. stepSeconds is the game's time
    // step (fixed when frames are stepped), realSeconds the wall time since the last frame.
    void Render(const RenderStats& stats, double stepSeconds, double realSeconds, size_t sceneObjects);

    bool overlayVisible() const { return showOverlay; }
    void SetOverlayVisible(bool v) { showOverlay = v; }

private:
    struct Callback {
        CallbackId id;
        std::shared_ptr<std::function<void()>> fn;  // shared, so a frame's walk copies no closure
    };
    static std::vector<Callback>& Callbacks();
    static inline CallbackId nextId = 1;
    static inline ImGuiLayer* current = nullptr;

    bool ready = false;
    bool showOverlay = false;
    double smoothedStep = 0;
    double smoothedReal = 0;
    std::vector<Callback> walk;  // this frame's callbacks, kept between frames
};

}  // namespace eng
