/*
 * Opens an SDL window or hidden offscreen surface with an OpenGL 3.3 core context, and feeds
 * window events to the engine. Create works in a fixed order: hints, SDL subsystems, context
 * attributes, window, context, and then the steps that need a current context. Any failure after
 * the window object exists returns null and lets the destructor undo what was made. Later size
 * changes all pass through RefreshSize, which keeps the window's own pixel size and the global
 * Screen in step.
 */
#include "engine/app/Window.h"

#include "engine/app/Screen.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GpuResources.h"

#include <SDL.h>
#include <dlfcn.h>
#include <epoxy/gl.h>
#include <link.h>

#include <cstring>

namespace eng {

namespace {

// The GL driver's libraries stay loaded for the rest of the process once a context exists. Mesa
// keeps a few allocations until exit, and unloaded they show as an unknown module that leak
// checkers can neither name nor suppress; loading and unloading them for each window also leaves
// stale thread-local slots behind that trip the leak checker at exit.
void KeepGlDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const char* name = info->dlpi_name;
            // NOLOAD only finds libraries that are already in the process, and NODELETE pins them.
            // The test for a leading slash passes over entries without a full path, such as the
            // main program. Returning 0 keeps the walk going.
            if (name && name[0] == '/') dlopen(name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

}  // namespace

std::unique_ptr<Window> Window::Create(const WindowConfig& config, std::string& error) {
    // Must come before the video system starts, since the driver is chosen then. The override
    // priority also beats a driver set in the environment.
    if (config.offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Touches stay touches and the mouse stays the mouse: the UI routes both itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_ACCELEROMETER_AS_JOYSTICK, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("no video system: ") + SDL_GetError();
        return nullptr;
    }
    // Only video is essential. Without controllers or sensors the window still opens, and the lack
    // is just logged.
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
        Log::Warning("app", "game controllers are not available: {}", SDL_GetError());
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) Log::Debug("app", "no sensor support: {}", SDL_GetError());

    // SDL applies these attributes when the window and context are created, so they must all be
    // set before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_FORWARD_COMPATIBLE_FLAG);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);

    std::unique_ptr<Window> w(new Window());
    w->isOffscreen = config.offscreen;
    // High DPI lets the drawable have more pixels than the window has points, so the two sizes
    // must not be mixed.
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (config.offscreen) flags |= SDL_WINDOW_HIDDEN;
    else flags |= SDL_WINDOW_RESIZABLE;
    if (config.fullscreen && !config.offscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    w->window = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config.width,
                                 config.height, flags);
    if (!w->window) {
        error = std::string("the window cannot be created: ") + SDL_GetError();
        return nullptr;  // the destructor closes the subsystems
    }
    w->context = SDL_GL_CreateContext(w->window);
    if (!w->context) {
        error = std::string("no OpenGL 3.3 core context: ") + SDL_GetError();
        return nullptr;
    }
    SDL_GL_MakeCurrent(w->window, w->context);
    // The version is coded as ten times the major number plus the minor, so 3.3 reads as 33. The
    // query needs the context made current just above.
    if (epoxy_gl_version() < 33) {
        error = "the GL context is older than 3.3";
        return nullptr;
    }
    KeepGlDriverLoaded();
    GpuResources::ContextCreated();
    // The result is ignored on purpose: a refused swap interval is logged and the window is still
    // usable.
    if (!config.offscreen) w->SetVsync(config.vsync);
    w->RefreshSize();
    Screen::SetFullScreenFlag(config.fullscreen && !config.offscreen);
    Log::Info("app", "{} {}x{}: {} / {}", config.offscreen ? "offscreen surface" : "window", w->drawW, w->drawH,
              reinterpret_cast<const char*>(glGetString(GL_RENDERER)), reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return w;
}

Window::~Window() {
    // Also runs for a half-built window, so each handle is tested. GPU resources are told first,
    // while the context still exists, and the context goes before its window.
    if (context) {
        GpuResources::ContextDestroyed();
        SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    // The window started SDL, so it ends it.
    SDL_Quit();
}

// A window 1280 points wide with a drawable of 2560 pixels gives 2. A width of zero gives 1
// instead of a division by zero.
float Window::pixelsPerPoint() const {
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window, &ww, &wh);
    return ww > 0 ? float(drawW) / float(ww) : 1.0f;
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window, &drawW, &drawH);
    // If SDL reports no drawable size, the size in points stands in for it.
    if (drawW <= 0 || drawH <= 0) SDL_GetWindowSize(window, &drawW, &drawH);
    Screen::SetSize(drawW, drawH);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window); }

bool Window::SetVsync(bool on) {
    if (SDL_GL_SetSwapInterval(on ? 1 : 0) == 0) return true;
    Log::Info("app", "vertical sync {} is not offered here: {}", on ? "on" : "off", SDL_GetError());
    return false;
}

void Window::SetFullscreen(bool on) {
    // An offscreen surface ignores the request. If SDL refuses the switch, the Screen flag keeps
    // its old value.
    if (isOffscreen) return;
    if (SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warning("app", "fullscreen {} failed: {}", on ? "on" : "off", SDL_GetError());
        return;
    }
    Screen::SetFullScreenFlag(on);
    RefreshSize();
}

void Window::SetTitle(const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); }

void Window::HandleWindowEvent(const SDL_Event& e) {
    // Events can arrive while no engine exists. Quit, pause and focus are then dropped, but size
    // changes still reach Screen.
    bool engine = Engine::Exists();
    switch (e.type) {
        case SDL_QUIT:
            if (engine) Engine::Current().Quit();
            break;
        // Going to the background and being minimized set the same pause state, and their
        // counterparts clear it. Losing focus is passed on separately and does not pause here.
        case SDL_APP_WILLENTERBACKGROUND:
            if (engine) Engine::Current().SetPaused(true);
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            if (engine) Engine::Current().SetPaused(false);
            break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    if (engine) Engine::Current().SetFocus(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    if (engine) Engine::Current().SetFocus(false);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    if (engine) Engine::Current().SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    if (engine) Engine::Current().SetPaused(false);
                    RefreshSize();
                    break;
                // One resize can send both events. RefreshSize only reads the current size again,
                // so the repeat does no harm.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_RESIZED:
                    RefreshSize();
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    if (engine) Engine::Current().Quit();
                    break;
                default: break;
            }
            break;
        default: break;
    }
}

void Window::PollEvents(const std::function<void(const SDL_Event&)>& sink) {
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        // The window goes first, so the sink already sees the new Screen size when it gets a
        // resize event. The sink receives every event, including those handled here, and may be
        // empty.
        HandleWindowEvent(e);
        if (sink) sink(e);
    }
}

}  // namespace eng
