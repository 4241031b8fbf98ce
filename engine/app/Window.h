#pragma once
// The SDL window with its OpenGL 3.3 core context, or an offscreen surface (SDL's offscreen video
// driver over EGL) with the same GL for screenshots without a display. Window events reach the
// engine here: quit, focus, background and resize.

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;
union SDL_Event;

namespace eng {

struct WindowConfig {
    std::string title = "Lanesplit";
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    bool vsync = true;
    bool offscreen = false;
};

class Window {
public:
    // Null with the reason when the video system, the window or the GL context cannot be made.
    static std::unique_ptr<Window> Create(const WindowConfig& config, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Window* Handle() const { return window; }
    void* GlContext() const { return context; }
    bool offscreen() const { return isOffscreen; }
    int drawableWidth() const { return drawW; }
    int drawableHeight() const { return drawH; }
    // Window points per drawable pixel differ on high-density screens.
    float pixelsPerPoint() const;

    void SwapBuffers();
    bool SetVsync(bool on);
    void SetFullscreen(bool on);
    void SetTitle(const std::string& title);

    // Drains SDL's event queue: handles window events itself and passes every event to sink.
    void PollEvents(const std::function<void(const SDL_Event&)>& sink);

private:
    Window() = default;
    void RefreshSize();
    void HandleWindowEvent(const SDL_Event& e);

    SDL_Window* window = nullptr;
    void* context = nullptr;
    bool isOffscreen = false;
    int drawW = 0, drawH = 0;
};

}  // namespace eng
