/*
 * Picks the renderer for a run and drives its frames from a hook on the engine's Render phase. The
 * constructor falls back from GL to the headless renderer, so a renderer always exists once it
 * returns; the debug GUI is optional and comes only with GL. Frame then runs its steps in a fixed
 * order that ends with the buffer swap.
 */
#include "engine/render/RenderSystem.h"

#include "engine/app/Screen.h"
#include "engine/app/Window.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/render/GlRenderer.h"
#include "engine/render/ImGuiLayer.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/Screenshot.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/UiSystem.h"

#include <chrono>

namespace eng {

RenderSystem::RenderSystem(Engine& e, Window* w) : engine(e), window(w) {
    if (window) {
        auto gl = std::make_unique<GlRenderer>();
        std::string error;
        if (gl->Init(error)) {
            active = std::move(gl);
            imgui = std::make_unique<ImGuiLayer>();
            if (!imgui->Init(window->Handle(), window->GlContext(), error)) {
                Log::Warning("render", "no debug GUI: {}", error);
                imgui.reset();
            }
        } else {
            Log::Error("render", "the GL renderer cannot draw ({}); running with the headless renderer", error);
            // From here the run counts as windowless: Frame takes its size from Screen and swaps
            // nothing.
            window = nullptr;
        }
    }
    if (!active) active = std::make_unique<NullRenderer>();
    hook = engine.AddHook(FramePhase::Render, [this] { Frame(); });
    current = this;
}

RenderSystem::~RenderSystem() {
    // The hook goes first because its lambda holds this and would draw with members released
    // below.
    engine.RemoveHook(hook);
    if (imgui) imgui->Shutdown();
    imgui.reset();
    active.reset();
    if (current == this) current = nullptr;
}

void RenderSystem::ProcessEvent(const SDL_Event& event) {
    if (imgui) imgui->ProcessEvent(event);
}

void RenderSystem::Frame() {
    // Wall time between frames: offscreen and headless runs step a fixed game time whatever
    // the speed, so this is the only honest frame time there.
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor and reports 0.
    realFrameSeconds = lastFrameAt ? std::chrono::duration<double>(now - *lastFrameAt).count() : 0.0;
    lastFrameAt = now;
    int w = window ? window->drawableWidth() : Screen::width();
    int h = window ? window->drawableHeight() : Screen::height();
    active->RenderFrame(w, h);
    // The UI goes over the 3D frame, before the debug GUI, the screenshot and the swap.
    if (UiSystem* ui = UiSystem::Find()) ui->RenderOverlay(w, h);
    if (imgui) {
        size_t objects = 0;
        engine.Scenes().ForEachScene([&](const Scene& s) { objects += s.ObjectCount(); });
        imgui->Render(active->Stats(), Time::UnscaledDeltaTime(), realFrameSeconds, objects);
    }
    if (!shotPath.empty()) {
        shotWritten = Screenshot::Capture(*active, shotPath);
        // Cleared even when the capture failed, so one request means one attempt.
        shotPath.clear();
    }
    if (window) window->SwapBuffers();
}

}  // namespace eng
